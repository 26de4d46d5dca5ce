#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/help_folders.h"
#include "platform/single_instance.h"
#include "ui/shell/command_line.h"
#include "ui/shell/css_application.h"

using vellicor::shell::CommandLine;

int main(int argc, char** argv)
{
    std::error_code error;
    const std::string startingFolder = std::filesystem::current_path(error).string();
    const CommandLine command = vellicor::shell::readCommandLine(std::vector<std::string>(argv, argv + argc),
                                                                 startingFolder);
    switch (command.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs(command.text.c_str(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fputs(command.text.c_str(), stderr);
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName("Vellicor");
    QApplication::setApplicationVersion("1.5");
    QApplication::setStyle("Fusion");
    // The help pages are found from the program's own folder.
    vellicor::foundation::setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    vellicor::platform::SingleInstance single(std::string(vellicor::shell::CssApplication::name) + "MainWindow");
    if (single.start(command.document) == vellicor::platform::SingleInstance::Outcome::HandedOver)
        return 0;
    vellicor::shell::CssApplication vellicor(command.document);
    return vellicor.initial();
}
