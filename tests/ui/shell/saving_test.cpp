#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/desktop.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"

using namespace vellicor;
namespace fs = std::filesystem;

namespace {

// Saving from the real application: what the user is told when a save is refused, and where the
// save dialog starts.
class SavingTest : public test::ShellTest {
protected:
    // Opens the style sheet in its window and changes it as the user does, by picking a target.
    shell::CssStyleSheetWindow& openChanged(const std::string& path)
    {
        start(path);
        auto* window = dynamic_cast<shell::CssStyleSheetWindow*>(platform::getDesktop().getFrontWindow());
        EXPECT_TRUE(window);
        auto* combo = qobject_cast<QComboBox*>(window->findWindowItem("Targetted Browsers").widget());
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        return *window;
    }
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SavingTest, AReadOnlyStyleSheetIsNotReplacedAndTheUserIsToldWhy)
{
    const std::string path = writeFile("site.css", "p { color: red }");
    openChanged(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string message;
    answerAlert(message);
    choose("Save");
    EXPECT_EQ(message, "Vellicor can't save the selected style sheet because the file is read-only.");
    EXPECT_EQ(read(path), "p { color: red }");
    EXPECT_TRUE(isEnabled("Save")) << "the style sheet is still changed";
}

TEST_F(SavingTest, SaveAsStartsInTheStyleSheetsFolderAndNamesAFolderThatIsNotThere)
{
    fs::create_directory(folder.filePath("web").toStdString());
    const std::string path = writeFile("web/site.css", "p { color: red }");
    openChanged(path);
    QString openedIn;
    platform::modal_answers::expect([&](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        openedIn = dialog.directory().absolutePath();
        // Typed as the user types it, into the name field with the focus.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        QApplication::setActiveWindow(&dialog);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, folder.filePath("gone/site.css"));
        static_cast<QDialog&>(dialog).accept();
    });
    std::string message;
    answerAlert(message);
    choose("Save As");
    EXPECT_EQ(openedIn.toStdString(), folder.filePath("web").toStdString());
    EXPECT_EQ(message,
              "Vellicor can't save the selected style sheet because the folder it would go in does not exist.");
    EXPECT_EQ(windowTitles(), std::vector<std::string>{"site.css"});
    EXPECT_EQ(read(path), "p { color: red }");
}

} // namespace
