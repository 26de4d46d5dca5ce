#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>
#include <gtest/gtest.h>

#include "foundation/kel_text_file.h"
#include "platform/application.h"
#include "platform/file_dialogs.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "support/core/temporary_folder.h"
#include "support/ui/ui_support.h"

using namespace vellicor;
using namespace vellicor::platform;
namespace fs = std::filesystem;

namespace {

TEST(FileDialogFilters, AreWrittenInQtsFormForBothCases)
{
    const std::vector<std::pair<foundation::FileFilter, QString>> cases{
        {{"Style Sheets", "*.CSS"}, "Style Sheets (*.CSS *.css)"},
        {{"HTML  Files", "*.HTML;*.HTM"}, "HTML  Files (*.HTML *.html *.HTM *.htm)"},
        {{"All Files", "*.*"}, "All Files (*)"},
    };
    for (const auto& [filter, written] : cases)
        EXPECT_EQ(qtNameFilter(filter), written);
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application.open();
        palette.open();
        QFile(pathToQString(folder.file("site.CSS"))).open(QIODevice::WriteOnly);
    }
    void TearDown() override
    {
        palette.close();
        application.close();
    }
    // Answers the next dialog: notes what it offers and whether the palette and desktop are as
    // they should be while it is up, then does `act`.
    void answer(std::function<void(QFileDialog&)> act)
    {
        modal_answers::expect(test::snapshotThen("dialog", [this, act](QWidget& shown) {
            auto& dialog = dynamic_cast<QFileDialog&>(shown);
            offered = dialog.nameFilters();
            selectedFilter = dialog.selectedNameFilter();
            paletteHiddenMeanwhile = !palette.isVisible();
            modalMeanwhile = getDesktop().isModal();
            act(dialog);
        }));
    }

    // Types the path into the dialog's file name field and presses its Open or Save button.
    static void typeAndAccept(QFileDialog& dialog, const QString& path)
    {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(name);
        name->setText(path);
        static_cast<QDialog&>(dialog).accept();
    }

    Application application;
    Window palette{"Test Palette"};
    test::TemporaryFolder folder;
    QStringList offered;
    QString selectedFilter;
    bool paletteHiddenMeanwhile = false;
    bool modalMeanwhile = false;
};

TEST_F(FileDialogTest, TheOpenDialogGivesTheChosenFile)
{
    const QString chosen = pathToQString(folder.file("site.CSS"));
    answer([&](QFileDialog& dialog) { typeAndAccept(dialog, chosen); });
    foundation::KelTextFile file;
    ASSERT_TRUE(file.getFile({{{"Style Sheets", "*.CSS"}, {"All Files", "*.*"}}}));
    EXPECT_EQ(file.getFileSpecification(), pathFromQString(chosen));
    EXPECT_EQ(offered, (QStringList{"Style Sheets (*.CSS *.css)", "All Files (*)"}));
    EXPECT_EQ(selectedFilter, offered.front());
    EXPECT_TRUE(paletteHiddenMeanwhile);
    EXPECT_TRUE(modalMeanwhile);
    EXPECT_TRUE(palette.isVisible());
    EXPECT_FALSE(getDesktop().isModal());
}

TEST_F(FileDialogTest, TheNextDialogOpensWhereTheLastEnded)
{
    foundation::setFileDialogsFolder("");
    const QString workingFolder = QDir::currentPath();
    const QString chosen = pathToQString(folder.file("site.CSS"));
    answer([&](QFileDialog& dialog) { typeAndAccept(dialog, chosen); });
    foundation::KelTextFile file;
    ASSERT_TRUE(file.getFile({{{"All Files", "*.*"}}}));
    EXPECT_EQ(foundation::getFileDialogsFolder(), folder.path().string());

    QString openedIn;
    answer([&](QFileDialog& dialog) {
        openedIn = dialog.directory().absolutePath();
        dialog.reject();
    });
    EXPECT_FALSE(file.getFile({{{"All Files", "*.*"}}}));
    EXPECT_EQ(openedIn, pathToQString(folder.path().string()));
    EXPECT_EQ(QDir::currentPath(), workingFolder);
    foundation::setFileDialogsFolder("");
}

// Save As offers the file's own name in its own folder; a file not yet saved is proposed where
// the dialogs opened last. The program's working folder plays no part.
TEST_F(FileDialogTest, TheSaveDialogStartsInTheFilesOwnFolder)
{
    fs::create_directory(folder.file("last"));
    foundation::setFileDialogsFolder(folder.file("last"));
    struct Case {
        std::string file;
        std::string openedIn;
    };
    for (const Case& c : {Case{folder.file("site.CSS"), folder.path().string()}, Case{"", folder.file("last")}}) {
        QString openedIn;
        QString proposed;
        answer([&](QFileDialog& dialog) {
            openedIn = dialog.directory().absolutePath();
            proposed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
            dialog.reject();
        });
        foundation::KelTextFile file(c.file);
        EXPECT_FALSE(file.putFile("site.CSS"));
        EXPECT_EQ(pathFromQString(openedIn), c.openedIn) << c.file;
        EXPECT_EQ(proposed.toStdString(), "site.CSS");
    }
    foundation::setFileDialogsFolder("");
}

TEST_F(FileDialogTest, CancellingChoosesNothingAndPutsEverythingBack)
{
    getDesktop().setModal(true); // asked from inside another modal window
    answer([](QFileDialog& dialog) { dialog.reject(); });
    foundation::KelTextFile file("/web/site.css");
    EXPECT_FALSE(file.getFile({{{"All Files", "*.*"}}}));
    EXPECT_EQ(file.getFileSpecification(), "/web/site.css");
    EXPECT_TRUE(palette.isVisible());
    EXPECT_TRUE(getDesktop().isModal());
    getDesktop().setModal(false);
}

TEST_F(FileDialogTest, TheSaveDialogAddsTheFirstFiltersExtension)
{
    answer([&](QFileDialog& dialog) { typeAndAccept(dialog, pathToQString(folder.file("untitled"))); });
    foundation::KelTextFile file;
    file.setFilters({{"Style Sheets", "*.CSS"}, {"Text Files", "*.TXT;*.DOC;*.BAK"}});
    ASSERT_TRUE(file.putFile("untitled"));
    EXPECT_EQ(file.getFileSpecification(), folder.file("untitled.css"));
    EXPECT_TRUE(paletteHiddenMeanwhile);
}

} // namespace
