#include "ui/shell/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <filesystem>

namespace vellicor::shell {

CommandLine readCommandLine(const std::vector<std::string>& arguments, const std::string& startingFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Vellicor, an editor for Cascading Style Sheets, levels 1 and 2.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("style-sheet", "The style sheet or HTML document to open.", "[style-sheet]");

    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
    CommandLine result;
    const QString usage = parser.helpText();
    if (!parser.parse(list)) {
        result.action = CommandLine::Action::Error;
        result.text = (parser.errorText() + "\n\n" + usage).toStdString();
        return result;
    }
    if (parser.isSet(help)) {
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
