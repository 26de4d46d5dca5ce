/*
 * Runs the whole application inside a test and plays the user's part in it. A modal window holds
 * up the code that opened it, so a test queues its answer with platform::modal_answers first and
 * then takes the step that brings the window up; the queued function is handed the window and
 * presses its buttons. The queue, the preferences, the statement clipboard and XDG_CONFIG_HOME
 * outlive a single fixture, so SetUp and TearDown put them back around each test.
 */
#include "ui/shell/shell_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "document/css_clipboard.h"
#include "document/css_style_sheet.h"
#include "foundation/kel_preferences.h"
#include "platform/desktop.h"
#include "platform/posted_alerts.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"

namespace vellicor::test {

shell::CssStyleSheetWindow* frontStyleSheetWindow()
{
    return dynamic_cast<shell::CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow());
}

void ShellTest::SetUp()
{
    foundation::kelSetPreferences(nullptr);
    ASSERT_TRUE(config.isValid());
    ASSERT_TRUE(folder.isValid());
    // Set before start() builds the application, so that its settings come from this folder. The
    // folder lasts as long as the fixture, so a second start() in one test finds what the first
    // run saved.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    shell::CssApplication::setSplashDuration(std::chrono::milliseconds(1));
}

void ShellTest::TearDown()
{
    // Closed while the settings folder is still in force and before the queue is counted, so that
    // answers meant for questions asked on closing are used up first.
    closeApplication();
    // An answer still queued means that a window the test expected never came up.
    EXPECT_EQ(platform::modal_answers::pending(), 0);
    platform::modal_answers::clear();
    (void)platform::modal_answers::takeUnanswered();
    qunsetenv("XDG_CONFIG_HOME");
    // The next test starts from its own settings, and, as the program starts, with no statements
    // cut or copied: held, they would be pasted in place of the text on the system's clipboard.
    foundation::kelSetPreferences(nullptr);
    document::getCssClipboard().putStatements({});
}

void ShellTest::closeApplication()
{
    // Read now, because after reset() there is no application left to ask. With none running this
    // is false and the whole method does nothing, so it can be called twice.
    const bool quit = application && !application->isActive();
    if (application)
        application->close();
    application.reset();
    // Quitting outside the event loop leaves Qt ending every loop at once; a loop run to its end
    // clears that for what follows.
    if (quit) {
        // Queued before exec(), so that the loop has something to end it.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

void ShellTest::start(const std::optional<std::string>& document)
{
    // The old application is gone before the new one is built, so the new one reads the settings
    // the old one left.
    closeApplication();
    application = std::make_unique<shell::CssApplication>(document);
    application->open();
    application->postInitial();
}

std::string ShellTest::writeFile(const std::string& name, const std::string& text)
{
    const QString path = folder.filePath(QString::fromStdString(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path.toStdString();
}

platform::MenuItem& ShellTest::item(std::string_view name)
{
    platform::MenuItem* found = application->getMenuBar()->findMenuItem(name);
    // Thrown so that a misspelt name fails the test with that name instead of dereferencing null.
    if (!found)
        throw std::runtime_error("no menu item " + std::string(name));
    return *found;
}

bool ShellTest::isEnabled(std::string_view name)
{
    // The enabled state is brought up to date first; without this it could be the one from an
    // earlier selection.
    application->getMenuBar()->updateMenus();
    return item(name).isEnabled();
}

void ShellTest::choose(std::string_view name)
{
    // A failed ASSERT_TRUE leaves only this method: the item is not triggered, but the calling
    // test goes on.
    ASSERT_TRUE(isEnabled(name)) << name;
    item(name).action()->trigger();
}

std::vector<std::string> ShellTest::windowTitles() const
{
    std::vector<std::string> titles;
    for (platform::Window* window : platform::getDesktop().getAllWindows())
        if (auto* sheet = dynamic_cast<shell::CssStyleSheetWindow*>(window))
            titles.push_back(sheet->getTitle());
    return titles;
}

void ShellTest::answerSave(const std::string& button)
{
    // The button is copied into the function, which runs after this method has returned.
    platform::modal_answers::expect(snapshotThen("save question", [button](QWidget& shown) {
        platform::Window* question = platform::windowOf(&shown);
        ASSERT_TRUE(question);
        EXPECT_EQ(question->getTitle(), "Save?");
        question->findWindowItem(button).click();
    }));
}

// Qualified, since the bare name would find this method again and recurse.
void ShellTest::answerAlert(std::string& text) { test::answerAlert(text); }

void ShellTest::answerAlerts(std::vector<std::string>& texts)
{
    // Each queued function answers one window. If two alerts come, two answers stay queued, and
    // TearDown fails on them unless stopAnswering() clears them first. The texts are held by
    // reference and must outlive the queue.
    for (int i = 0; i < 4; ++i)
        platform::modal_answers::expect([&texts](QWidget& shown) {
            platform::Window* alert = platform::windowOf(&shown);
            ASSERT_TRUE(alert);
            texts.push_back(alert->findWindowItem("Verify Text").getValue());
            alert->findWindowItem("Yes").click();
        });
}

void ShellTest::showPostedAlerts() { platform::showPostedAlerts(); }

void ShellTest::stopAnswering()
{
    // An alert raised as a key or a menu was handled comes once that is over, as it does for the user.
    platform::showPostedAlerts();
    // Cleared only after the posted alerts were shown, or they would find no answer waiting.
    platform::modal_answers::clear();
    EXPECT_EQ(platform::modal_answers::takeUnanswered(), 0);
}

void ShellTest::answerQuestion(std::string& text, const std::string& button)
{
    platform::modal_answers::expect(snapshotThen("question", [&text, button](QWidget& shown) {
        platform::Window* question = platform::windowOf(&shown);
        ASSERT_TRUE(question);
        text = question->findWindowItem("Verify Text").getValue();
        question->findWindowItem(button).click();
    }));
}

void ShellTest::answerSaveDialog(const std::string& path)
{
    platform::modal_answers::expect([path](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        // Without this, a path that already exists would bring up a second question, for which
        // nothing is queued.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        typeIntoSaveDialog(dialog, path);
    });
}

void ShellTest::typeIntoSaveDialog(QFileDialog& dialog, const std::string& path)
{
    // Into the name field with the focus.
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    // A field gets the keyboard focus only in the active window.
    QApplication::setActiveWindow(&dialog);
    name->setFocus();
    // The typed path then replaces a name the dialog proposes instead of being added to it.
    name->selectAll();
    QTest::keyClicks(name, QString::fromStdString(path));
    // accept() is protected in QFileDialog but public in QDialog; being virtual, the call still
    // runs the file dialog's own.
    static_cast<QDialog&>(dialog).accept();
}

void ShellTest::answerOpenDialog(const std::optional<std::string>& path)
{
    platform::modal_answers::expect([path](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        if (!path) {
            dialog.reject();
            return;
        }
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(*path));
        static_cast<QDialog&>(dialog).accept();
    });
}

} // namespace vellicor::test
