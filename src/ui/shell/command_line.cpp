#include "ui/shell/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>

namespace vellicor::shell {

CommandLine readCommandLine(const std::vector<std::string>& arguments, const std::string& startingFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Vellicor, an editor for Cascading Style Sheets, levels 1 and 2.");
    const QCommandLineOption help(QStringList{"h", "help"}, "Displays this help.");
    parser.addOption(help);
    // Qt's name for its help with its own options, which need a display: here the same help.
    QCommandLineOption helpAll("help-all", "Displays this help.");
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(helpAll);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("style-sheet", "The style sheet or HTML document to open.", "[style-sheet]");

    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
    CommandLine result;
    // The usage names the program as it was started, which Qt knows only once an application
    // object exists: "--help" must answer before one does.
    QString program = arguments.empty() ? QString() : QFileInfo(QString::fromLocal8Bit(arguments.front())).fileName();
    if (program.isEmpty())
        program = "vellicor";
    QString usage = parser.helpText();
    const qsizetype named = usage.indexOf(' ');
    usage.replace(named + 1, usage.indexOf(" [options]") - named - 1, program);
    if (!parser.parse(list)) {
        result.action = CommandLine::Action::Error;
        result.text = (parser.errorText() + "\n\n" + usage).toStdString();
        return result;
    }
    if (parser.isSet(help) || parser.isSet(helpAll)) {
        result.action = CommandLine::Action::Help;
        result.text = usage.toStdString();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.text = "Vellicor 1.5\n";
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.action = CommandLine::Action::Error;
        result.text = "Only one style sheet can be opened at a start.\n\n" + usage.toStdString();
        return result;
    }
    if (files.size() == 1) {
        // The argument's own bytes: a name that is not valid in the locale's encoding stays whole.
        std::string path;
        for (std::size_t i = arguments.size(); i-- > 1;) {
            if (QString::fromLocal8Bit(arguments[i].data(), static_cast<qsizetype>(arguments[i].size())) ==
                files.front()) {
                path = arguments[i];
                break;
            }
        }
        const std::filesystem::path file(path);
        result.document = file.is_absolute() ? path : (std::filesystem::path(startingFolder) / file).string();
    }
    return result;
}

} // namespace vellicor::shell
