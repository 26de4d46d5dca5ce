#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/menus.h"
#include "platform/window.h"
#include "support/ui/ui_support.h"

using namespace vellicor;
using namespace vellicor::platform;

namespace {

class MenuWindow : public Window {
public:
    MenuWindow() : Window("Test Plain Window")
    {
        addOperation("Save", [this](const foundation::OperationInputs&) {
            ++saves;
            return true;
        });
    }
    // Like a document window: "Save" while there is something to save.
    void updateMenus(MenuBar& menubar, bool modal) override
    {
        Window::updateMenus(menubar, modal);
        if (!modal && dirty)
            menubar.setItemEnabled("Save", true);
    }
    bool dirty = false;
    int saves = 0;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application.addOperation("New Document", [this](const foundation::OperationInputs&) {
            ++newDocuments;
            return true;
        });
        application.open();
        application.setMenubar(&menubar);
        window.open();
    }
    void TearDown() override
    {
        window.close();
        application.close();
    }
    bool enabled(std::string_view name) { return menubar.findMenuItem(name)->isEnabled(); }

    Application application;
    MenuBar menubar{"Test Menubar"};
    MenuWindow window;
    int newDocuments = 0;
};

TEST_F(MenuTest, MenusAreMadeFromDataAndFoundByName)
{
    Menu* file = menubar.findMenu("File");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->widget()->title(), "&File");
    EXPECT_EQ(file->countItems(), 9); // separators included
    EXPECT_EQ(file->getBehaviors().size(), 6u); // items only
    MenuItem* quit = file->findItem("Quit");
    EXPECT_EQ(quit->action()->text(), "E&xit");
    EXPECT_EQ(menubar.findMenuItem("New")->action()->shortcut(), QKeySequence("Ctrl+N"));

    // A submenu is found like any menu, and its items like any item.
    ASSERT_TRUE(menubar.findMenu("Preview Browsers"));
    EXPECT_EQ(menubar.findMenuItem("Edit Preview Browser List")->getMenu(), menubar.findMenu("Preview Browsers"));

    // Entries added at run time go after the others and come off by position.
    file->insertItem(nullptr, file->countItems() + 1);
    file->insertItem(std::make_unique<MenuItem>("/web/site.css", "site"), file->countItems() + 1);
    EXPECT_EQ(file->itemAt(11)->getName(), "/web/site.css");
    EXPECT_EQ(file->widget()->actions().size(), 11);
    file->deleteItem(11);
    file->deleteItem(10);
    EXPECT_EQ(file->countItems(), 9);
    EXPECT_EQ(file->widget()->actions().size(), 9);
    EXPECT_FALSE(menubar.findMenuItem("/web/site.css"));
}

TEST_F(MenuTest, TheEnablingPassStartsFromNothing)
{
    menubar.setItemEnabled("Quit", true); // nobody enables it in this test: the pass disables it
    menubar.updateMenus();
    const std::vector<std::pair<std::string, bool>> expected{{"New", true},   {"Open", true},  {"Close", true},
                                                             {"Save", false}, {"Quit", false}, {"Undo", false}};
    for (const auto& [name, on] : expected)
        EXPECT_EQ(enabled(name), on) << name;

    window.dirty = true;
    menubar.updateMenus();
    EXPECT_TRUE(enabled("Save"));

    // While a modal window is up, the application and the windows enable nothing.
    getDesktop().setModal(true);
    menubar.updateMenus();
    for (const char* name : {"New", "Open", "Close", "Save"})
        EXPECT_FALSE(enabled(name)) << name;
    getDesktop().setModal(false);
}

TEST_F(MenuTest, ChoosingAnItemSendsItsOperation)
{
    menubar.findMenuItem("New")->action()->trigger();
    menubar.findMenuItem("Save")->choose(); // to the front window
    EXPECT_TRUE(menubar.findMenuItem("Quit")->choose()); // the application has no Quit here
    EXPECT_TRUE(menubar.findMenuItem("Edit Preview Browser List")->choose()); // no such receiver
    EXPECT_EQ(newDocuments, 1);
    EXPECT_EQ(window.saves, 1);
}

TEST_F(MenuTest, EditItemsWorkOnTheTargetFieldAndUndoThroughTheCommander)
{
    Item field = window.findWindowItem("Text");
    field.setValue("color: red");
    window.setTarget(field);
    ASSERT_TRUE(test::spinUntil([&] { return getTarget() == field; }));
    auto* edit = static_cast<QLineEdit*>(field.widget());
    edit->setSelection(0, 6);

    menubar.updateMenus();
    EXPECT_TRUE(enabled("Cut"));
    EXPECT_TRUE(enabled("Select All"));
    menubar.findMenuItem("Cut")->choose();
    EXPECT_EQ(field.getValue(), " red");
    EXPECT_EQ(QApplication::clipboard()->text(), "color:");

    menubar.updateMenus();
    MenuItem* undo = menubar.findMenuItem("Undo");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->action()->text(), "Undo Cut");
    undo->choose();
    EXPECT_EQ(field.getValue(), "color: red");
    menubar.updateMenus();
    EXPECT_EQ(undo->action()->text(), "Redo Cut");
    undo->choose();
    EXPECT_EQ(field.getValue(), " red");
}

} // namespace

namespace {

TEST_F(MenuTest, AnAcceleratorWorksExactlyWhenItsItemIsEnabled)
{
    window.widget()->setMenuBar(menubar.widget());
    test::snapshot(window.widget(), "with menu bar");
    Item field = window.findWindowItem("Text");
    window.setTarget(field);
    ASSERT_TRUE(test::spinUntil([&] { return getTarget() == field; }));
    menubar.setItemEnabled("New", false); // out of date: the key brings the menus up to date first

    QTest::keyClick(field.widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newDocuments, 1);
    getDesktop().setModal(true);
    QTest::keyClick(field.widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newDocuments, 1);
    getDesktop().setModal(false);
}

} // namespace

namespace {

TEST(MenuData, AnItemWhoseBehaviourCannotBeMadeIsRefusedWithItsMenu)
{
    const std::vector<std::pair<QJsonObject, std::string>> cases{
        {{{"name", "New"}, {"operation", "New Document"}, {"receiver", "aplication"}},
         "the menu item \"New\" in the window data names the receiver \"aplication\", which the program does not "
         "have"},
        {{{"name", "Save"}, {"operation", "Save"}, {"reciever", "front window"}}, "holds \"reciever\""},
        {{{"name", "Save"}, {"receiver", "front window"}}, "names no operation"},
    };
    for (const auto& [item, says] : cases) {
        const QJsonObject prototype{
            {"class", "Test Broken Menu"},
            {"items", QJsonArray{QJsonObject{{"name", "Open"}, {"operation", "Open Style Sheet"}}, item}}};
        std::string refusal;
        try {
            Menu menu{prototype};
        } catch (const std::runtime_error& error) {
            refusal = error.what();
        }
        EXPECT_NE(refusal.find(says), std::string::npos) << says << "\n refused with: " << refusal;
    }
}

} // namespace
