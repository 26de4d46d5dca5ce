#include <QMenu>

#include "support/core/selector_alerts.h"
#include "ui/editors/editor_driving.h"
#include "ui/shell/css_main_window.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_fixture.h"
#include "ui/widgets/kel_drag_scroll_list.h"

namespace vellicor::test {
namespace {

TEST_F(EditorTest, EachColonKindGoesFromItsEditorIntoTheDocument)
{
    const std::vector<NewCase> cases{
        {"Pseudo Element Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "P (Paragraph)");
             choose(w, "Element Chooser", "first-letter");
         },
         "P:first-letter\r\n{}"},
        {"Pseudo Element Selector",
         [](platform::Window& w) {
             expectWindow("", [](platform::Window& chooser) {
                 choose(chooser, "Selector Type", "Class Selector");
                 press(chooser, "Create");
             });
             expectWindow("", [](platform::Window& inner) {
                 choose(inner, "Selector Type Chooser", "Solitary");
                 type(inner, "Class Name", "note");
                 press(inner, "Create");
             });
             press(w, "Add Other");
         },
         ".note:first-line\r\n{}"},
        {"Dynamic Pseudo Class Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "INPUT (Form Control)");
             choose(w, "Class Chooser", "focus");
         },
         "INPUT:focus\r\n{}"},
        {"Language Pseudo Class Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "Q (Short Inline Quotation)");
             choose(w, "Language Chooser", "French");
         },
         "Q:lang(fr)\r\n{}"},
        {"First Child Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "LI (List Item)");
             EXPECT_EQ(w.findWindowItem("Explanation").getValue(),
                       "Selects elements marked up as <LI> that are the first child of their parent");
         },
         "LI:first-child\r\n{}"},
        {"Link Pseudo Class Selector", [](platform::Window&) {}, "A:link\r\n{}"},
        {"Link Pseudo Class Selector",
         [](platform::Window& w) {
             choose(w, "Link Type", "Class");
             type(w, "Class", "nav");
             choose(w, "Class Chooser", "visited");
         },
         "A.nav:visited\r\n{}"},
        {"Link Pseudo Class Selector",
         [](platform::Window& w) {
             choose(w, "Link Type", "Attribute");
             type(w, "Attribute Name", "href");
             EXPECT_FALSE(w.findWindowItem("Attribute Value").isActive());
             choose(w, "Attribute Kind", "is set to");
             type(w, "Attribute Value", "x");
         },
         "A[href=\"x\"]:link\r\n{}"},
        {"Attribute Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "A (Anchor)");
             EXPECT_FALSE(w.findWindowItem("Create").isActive());
             type(w, "Attribute Name", "rel");
             choose(w, "Attribute Kind", "includes");
             type(w, "Attribute Value", "top");
         },
         "A[rel~=\"top\"]\r\n{}"},
        // A value is any text, written as a string.
        {"Attribute Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "A (Anchor)");
             type(w, "Attribute Name", "href");
             choose(w, "Attribute Kind", "is set to");
             type(w, "Attribute Value", "page.html");
         },
         "A[href=\"page.html\"]\r\n{}"},
        {"Attribute Selector",
         [](platform::Window& w) {
             type(w, "Attribute Name", "title");
             choose(w, "Attribute Kind", "is set to");
             type(w, "Attribute Value", "say \"hi\"");
             EXPECT_EQ(w.findWindowItem("Explanation").getValue(),
                       "Selects any element where the value of the attribute \"title\" is set to \"say \\\"hi\\\"\"");
         },
         "[title=\"say \\\"hi\\\"\"]\r\n{}"},
        // A name keeps its characters, escaped where CSS must.
        {"Attribute Selector",
         [](platform::Window& w) {
             type(w, "Attribute Name", "xml:lang");
             EXPECT_EQ(w.findWindowItem("Explanation").getValue(),
                       "Selects any element where the value of the attribute \"xml:lang\" is set");
         },
         "[xml\\:lang]\r\n{}"},
        {"Link Pseudo Class Selector",
         [](platform::Window& w) {
             choose(w, "Link Type", "Attribute");
             type(w, "Attribute Name", "href");
             choose(w, "Attribute Kind", "is set to");
             type(w, "Attribute Value", "../page.html#top");
         },
         "A[href=\"../page.html#top\"]:link\r\n{}"},
        // Only the fields of the sub-view shown count: a class name left in the class view is
        // none of the ID's business. A name keeps what was typed, escaped where CSS must.
        {"Link Pseudo Class Selector",
         [](platform::Window& w) {
             choose(w, "Link Type", "Class");
             type(w, "Class", "a b");
             choose(w, "Link Type", "ID");
             type(w, "ID", "2top");
             EXPECT_TRUE(w.findWindowItem("Create").isActive());
         },
         "A#\\32 top:link\r\n{}"},
        {"Link Pseudo Class Selector",
         [](platform::Window& w) {
             choose(w, "Link Type", "Attribute");
             type(w, "Attribute Name", "xml:lang");
         },
         "A[xml\\:lang]:link\r\n{}"},
    };
    makeNewStatements(cases);
}

TEST_F(EditorTest, AnExistingSelectorOpensWhereItCanBeShownWholeAndOkKeepsIt)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"A.nav:visited", "Link Pseudo Class Selector"},
        {"A:focus", "Dynamic Pseudo Class Selector Editor"},
        {"P:hover", "Dynamic Pseudo Class Selector Editor"},
        {"A:focus-visible", "Any Selector"},
        {"P:link", "Any Selector"},
        {"Q:lang(fr)", "Language Pseudo Class Selector Editor"},
        {"Q:lang(sv)", "Any Selector"},
        {"A:after", "Pseudo Element Selector Editor"},
        {"P[lang~=\"fr\"]", "Attribute Selector Editor"},
        {"P[title=\"a b\"]", "Attribute Selector Editor"},
        {"P[title=\"a\\62 \"]", "Any Selector"},
        {"TD:row[2%+4]", "Row and Column Selector"},
        {"TD:row[x]", "Any Selector"},
    };
    for (const auto& [selector, title] : cases) {
        load(selector + "\r\n{color: red}");
        window->selection = {1};
        std::string shown;
        expectWindow("", [&](platform::Window& editor) {
            shown = editor.getTitle();
            if (shown == "Any Selector") {
                EXPECT_TRUE(editor.findWindowItem("Reason").isVisible()) << selector;
            }
            press(editor, "Create");
        });
        document->editStatement();
        EXPECT_EQ(shown, title) << selector;
        EXPECT_EQ(document->getValue(), selector + "\r\n{color: red}") << selector;
    }
}

// The selector typed in the field of the element a pseudo-class, pseudo-element, attribute or row
// is about is refused at OK when browsers would drop the rule for it (a name they do not know, a
// compound after a pseudo-element, a namespace prefix the sheet does not declare among them), with
// words that say what is wrong and where; the editor stays with the field as it was typed, and
// takes it mended. What the editor filled the field with is not asked about.
TEST_F(EditorTest, ASelectorTypedForTheElementIsRefusedAtOkUntilMended)
{
    struct Case {
        const char* kind;
        const char* typed;
        std::string alert;
        const char* mended;
        const char* printed;
    };
    const auto alert = [](std::string_view fault, const std::vector<std::string>& pieces) {
        return selectorAlert(fault, pieces, "Selector Mended In Field", {"Selector"});
    };
    const Case cases[] = {
        {"Dynamic Pseudo Class Selector", "UL..LI", alert("Selector Name Missing", {".", "UL..LI"}), "UL.a LI",
         "UL.a LI:active\r\n{}"},
        {"First Child Selector", "LI:lang(fr]",
         alert("Selector Bracket Closed By Other Kind", {"(", ":lang(fr]", "]", ")"}), "LI:lang(fr)",
         "LI:lang(fr):first-child\r\n{}"},
        {"Pseudo Element Selector", "P.2col", alert("Selector Name Not Identifier", {".2col", ".\\32 col"}),
         "P.\\32 col", "P.\\32 col:first-line\r\n{}"},
        {"Row and Column Selector", "TABLE >", alert("Selector Missing After", {">"}), "TABLE > TD",
         "TABLE > TD:row[1%]\r\n{}"},
        {"Dynamic Pseudo Class Selector", "LI:frist-child",
         alert("Selector Pseudo Class Unknown", {":frist-child", "LI:frist-child", ":first-child"}), "LI:first-child",
         "LI:first-child:active\r\n{}"},
        {"First Child Selector", "P::before SPAN", alert("Selector After Pseudo Element", {"SPAN", "::before"}),
         "P SPAN", "P SPAN:first-child\r\n{}"},
        {"Pseudo Element Selector", "svg|P", alert("Selector Namespace Not Declared", {"svg", "svg|P"}), "*|P",
         "*|P:first-line\r\n{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        load("");
        alerts.clear();
        expectWindow("", [&](platform::Window& editor) {
            paste(editor, "Current Selector", c.typed);
            expectAlert();
            press(editor, "Create");
            ASSERT_TRUE(editor.isOpen());
            EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), c.typed);
            paste(editor, "Current Selector", c.mended);
            press(editor, "Create");
        });
        ASSERT_TRUE(document->newNamedStatement(c.kind));
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
        EXPECT_EQ(document->getValue(), c.printed);
    }

    // A selector read with the sheet, which browsers drop, is the user's: OK keeps it as it was.
    load("UL..LI:hover\r\n{color: red}");
    window->selection = {1};
    expectWindow("", [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), "UL..LI");
        choose(editor, "Class Chooser", "focus");
        press(editor, "Create");
    });
    ASSERT_TRUE(document->editStatement());
    EXPECT_EQ(document->getValue(), "UL..LI:focus\r\n{color: red}");
}

// Chooses the item of the sheet window's right-click menu, as the user does, the click on its
// property page.
void chooseFromRightClickMenu(shell::CssStyleSheetWindow& window, QWidget& main, std::string_view title)
{
    QWidget* page = window.findWindowItem("Statement Values").widget();
    QTest::mouseClick(main.windowHandle(), Qt::RightButton, {},
                      page->mapTo(&main, QPoint(page->width() / 2, page->height() - 20)));
    QMenu* menu = window.getContextualMenu()->widget();
    ASSERT_TRUE(menu);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().toStdString() == title)
            chosen = action;
    ASSERT_TRUE(chosen) << title;
    menu->close();
    chosen->trigger();
}

void clickLine(shell::CssStyleSheetWindow& window, int line)
{
    auto& list = *static_cast<widgets::KelDragScrollList*>(window.findWindowItem("The Selectors").widget());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.getItemRect(line).center());
}

// Right-click in the sheet's window, New Pseudo Element Selector..., "p:before" typed into the
// element field, OK: the editor would write 'p:before:first-line', which browsers drop, as they drop
// what New First Child Selector and New Attribute Selector (with the attribute "title") make of it,
// or of "li::marker". Each is refused in the Selector field's words, the editor staying open with
// the text, the field selected, and Cancel leaves the sheet as it was. A rule the file holds so is
// the user's: its editor left with OK keeps it, and so does a change of a part that is not what
// browsers drop it for.
TEST_F(ShellTest, ASelectorBuiltOfATypedElementIsRefusedWholeButTheFilesOwnKept)
{
    const std::string path = writeFile("built.css",
                                       "p:before:first-line {color: red}\r\n\r\nUL..LI[title] {margin: 0}\r\n");
    start(path);
    QWidget* main = application->getMainWindow()->widget();
    QApplication::setActiveWindow(main);
    shell::CssStyleSheetWindow* window = frontStyleSheetWindow();
    ASSERT_TRUE(window);
    const std::string before = window->getStyleSheet()->getValue();
    const auto alert = [](std::string_view fault, std::vector<std::string> pieces) {
        return selectorAlert(fault, pieces, "Selector Mended In Field", {"Selector"});
    };
    struct Case {
        const char* menu;
        const char* typed;
        std::string alert;
    };
    const Case cases[] = {
        {"New Pseudo Element Selector...", "p:before",
         alert("Selector Part After Pseudo Element", {":first-line", ":before"})},
        {"New Pseudo Element Selector...", "li::marker",
         alert("Selector Part After Pseudo Element", {":first-line", "::marker"})},
        {"New First Child Selector...", "p:before",
         alert("Selector Pseudo Class After Pseudo Element", {":first-child", ":before"})},
        {"New First Child Selector...", "li::marker",
         alert("Selector Place Pseudo Class After Pseudo Element", {":first-child", "::marker"})},
        {"New Attribute Selector...", "p:before", alert("Selector Part After Pseudo Element", {"[title]", ":before"})},
        {"New Attribute Selector...", "li::marker",
         alert("Selector Part After Pseudo Element", {"[title]", "::marker"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.typed);
        std::string told;
        bool stayed = false;
        expectWindow("", [&](platform::Window& editor) {
            type(editor, "Current Selector", c.typed);
            if (editor.findWindowItem("Attribute Name"))
                type(editor, "Attribute Name", "title");
            answerAlert(told);
            press(editor, "Create");
            stayed = editor.isOpen();
            auto* field = qobject_cast<QLineEdit*>(editor.findWindowItem("Current Selector").widget());
            ASSERT_TRUE(field);
            EXPECT_EQ(field->text().toStdString(), c.typed);
            EXPECT_EQ(field->selectedText().toStdString(), c.typed);
            EXPECT_EQ(editor.getTarget().getName(), "Current Selector");
            snapshot(editor.widget(), std::string("refused ") + c.typed + " in " + c.menu);
            press(editor, "Cancel");
        });
        chooseFromRightClickMenu(*window, *main, c.menu);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(told, c.alert);
        EXPECT_EQ(window->getStyleSheet()->getValue(), before);
    }
    EXPECT_FALSE(window->getStyleSheet()->isDirty());

    // The file's own rules: the first left with OK as it opened, the second with its test changed,
    // which leaves the "." that browsers drop it for as it was.
    clickLine(*window, 1);
    expectWindow("", [](platform::Window& editor) { press(editor, "Create"); });
    chooseFromRightClickMenu(*window, *main, "Edit Statement...");
    clickLine(*window, 2);
    expectWindow("", [](platform::Window& editor) {
        ASSERT_EQ(editor.getTitle(), "Attribute Selector Editor");
        test::choose(editor, "Attribute Kind", "is set to");
        type(editor, "Attribute Value", "x");
        press(editor, "Create");
    });
    chooseFromRightClickMenu(*window, *main, "Edit Statement...");
    showPostedAlerts();
    ASSERT_TRUE(window->perform("Save"));
    QFile saved(QString::fromStdString(path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::string text = saved.readAll().toStdString();
    EXPECT_NE(text.find("p:before:first-line"), std::string::npos) << text;
    EXPECT_NE(text.find("UL..LI[title=\"x\"]"), std::string::npos) << text;
}

TEST_F(EditorTest, TheLinkEditorChangesOnlyWhatTheUserChanges)
{
    load("a:hover\r\n{color: red}\r\n\r\n:hover\r\n{color: red}");
    window->selection = {1};
    expectWindow("", [](platform::Window& editor) {
        EXPECT_EQ(editor.getTitle(), "Link Pseudo Class Selector");
        choose(editor, "Class Chooser", "visited");
        press(editor, "Create");
    });
    ASSERT_TRUE(document->editStatement());
    // ':hover' is any element's: made a link selector by the user's own choice, it becomes an anchor's.
    window->selection = {2};
    expectWindow("", [](platform::Window& chooser) {
        choose(chooser, "Selector Type", "Link Pseudo Class Selector");
        press(chooser, "Create");
    });
    expectWindow("", [](platform::Window& editor) {
        EXPECT_EQ(editor.getTitle(), "Link Pseudo Class Selector");
        press(editor, "Create");
    });
    ASSERT_TRUE(document->changeStatement());
    EXPECT_EQ(document->getValue(), "a:visited\r\n{color: red}\r\n\r\nA:hover\r\n{color: red}");
}

} // namespace
} // namespace vellicor::test
