#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/help_folders.h"
#include "foundation/memory_within_reach.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/single_instance.h"
#include "ui/shell/command_line.h"
#include "ui/shell/css_application.h"
#include "ui/shell/css_style_sheet_window.h"

using vellicor::shell::CommandLine;

namespace {

// For the launch benchmark only (bench/launch): with VELLICOR_QUIT_AFTER_FIRST_PAINT set, the
// program ends, saving nothing, as soon as a style-sheet window has been painted and the window
// holding it put on the screen, so that a run times the launch up to the first sheet the user sees.
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && inStyleSheetWindow(watched))
            painted_ = true;
        // Painting happens while a window is exposed or updated, and is on the screen once that
        // is done: the event is handled here to know when.
        if ((event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) && !handling_) {
            handling_ = true;
            const bool handled = watched->event(event);
            handling_ = false;
            if (painted_)
                std::_Exit(0);
            return handled;
        }
        return false;
    }

private:
    static bool inStyleSheetWindow(QObject* watched)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        for (vellicor::platform::Window* window : vellicor::platform::getDesktop().getAllWindows())
            if (dynamic_cast<vellicor::shell::CssStyleSheetWindow*>(window) && window->widget() &&
                (window->widget() == widget || window->widget()->isAncestorOf(widget)))
                return true;
        return false;
    }

    bool painted_ = false;
    bool handling_ = false;
};

} // namespace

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

    // Before Qt starts its threads.
    vellicor::foundation::allocateFromOneHeap();
    vellicor::platform::QtApplication application(argc, argv);
    QApplication::setApplicationName("Vellicor");
    QApplication::setApplicationVersion("1.5");
    QApplication::setStyle("Fusion");
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (qEnvironmentVariableIsSet("VELLICOR_QUIT_AFTER_FIRST_PAINT"))
        application.installEventFilter(&quitAfterFirstPaint);
    // The help pages are found from the program's own folder.
    vellicor::foundation::setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    vellicor::platform::SingleInstance single(std::string(vellicor::shell::CssApplication::name) + "MainWindow");
    if (single.start(command.document) == vellicor::platform::SingleInstance::Outcome::HandedOver)
        return 0;
    vellicor::shell::CssApplication vellicor(command.document);
    return vellicor.initial();
}
