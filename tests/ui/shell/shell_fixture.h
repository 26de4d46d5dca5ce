#pragma once

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/menus.h"
#include "platform/modal_answers.h"
#include "ui/shell/css_application.h"

namespace vellicor::shell {
class CssStyleSheetWindow;
}

namespace vellicor::test {

// The style-sheet window in front, if the front window is one.
shell::CssStyleSheetWindow* frontStyleSheetWindow();

// The real application, opened as the program opens it, with its settings in a folder of the
// test's own and a splash that stands only a moment.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the application that runs, if any, as the program's end does.
    void closeApplication();
    // Starts the application as the program does, with the command line's style sheet; an
    // application that ran before is closed first.
    void start(const std::optional<std::string>& document = std::nullopt);
    // Writes a file in the test's folder and answers its path.
    std::string writeFile(const std::string& name, const std::string& text);

    platform::MenuItem& item(std::string_view name);
    // Chooses the menu item as the user does, after the enabling pass that opening the menu runs;
    // the item must be enabled.
    void choose(std::string_view name);
    bool isEnabled(std::string_view name);
    // The titles of the style-sheet windows, in the order they opened.
    std::vector<std::string> windowTitles() const;
    // Answers the next "Save?" question with the button.
    void answerSave(const std::string& button);
    // Answers the next alert with its only button, noting its text.
    void answerAlert(std::string& text);
    // Answers every alert (up to four) the next steps bring up; `texts` then holds what they said.
    static void answerAlerts(std::vector<std::string>& texts);
    // Stops answering, and expects that nothing was left unanswered.
    static void stopAnswering();
    // Lets the alerts raised while a key, a menu or a focus change was handled show now, as they
    // do for the user once that handling is over.
    static void showPostedAlerts();
    // Answers the next question with the button, noting its text.
    static void answerQuestion(std::string& text, const std::string& button);
    // Answers the next open dialog with the path, or cancels it.
    void answerOpenDialog(const std::optional<std::string>& path);
    // Answers the next save dialog with the path, typed into its name field; a file of that name is
    // replaced, as when the user confirms it.
    static void answerSaveDialog(const std::string& path);
    // Types the path into the save dialog's name field, as the user types it, and accepts it.
    static void typeIntoSaveDialog(QFileDialog& dialog, const std::string& path);

    QTemporaryDir config;
    QTemporaryDir folder;
    std::unique_ptr<shell::CssApplication> application;
};

} // namespace vellicor::test
