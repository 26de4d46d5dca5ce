#include <QKeyEvent>

#include <QJsonArray>
#include <QJsonObject>

#include "foundation/message_catalogue.h"
#include "support/core/selector_alerts.h"
#include "ui/editors/editor_driving.h"
#include "ui/editors/selectors/css_selector_editor.h"
#include "ui/widgets/widget_checks.h"

namespace vellicor::test {
namespace {

TEST_F(EditorTest, EachSimpleKindGoesFromItsEditorIntoTheDocument)
{
    const std::vector<NewCase> cases{
        {"HTML Element Selector", [](platform::Window& w) { pick(w, "Selector List", "H1 (Heading)"); }, "H1\r\n{}"},
        {"Class Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "P (Paragraph)");
             type(w, "Class Name", "note");
         },
         "P.note\r\n{}"},
        {"Class Selector",
         [](platform::Window& w) {
             choose(w, "Selector Type Chooser", "Solitary");
             type(w, "Class Name", "note_2");
         },
         ".note_2\r\n{}"},
        {"ID Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "P (Paragraph)");
             type(w, "Identifier", "intro");
         },
         "P#intro\r\n{}"},
        {"Any Selector", [](platform::Window& w) { type(w, "Current Selector", "UL > LI:first-child {color: red}"); },
         "UL>LI:first-child\r\n{color: red}"},
    };
    makeNewStatements(cases,
                      [](platform::Window& editor) { EXPECT_FALSE(editor.findWindowItem("Create").isActive()); });
}

TEST_F(EditorTest, PalettesStepAsideWhileTheChooserAndEditorsAreUp)
{
    platform::Window assistant("Test Palette");
    assistant.setName("Assistant");
    platform::Window other("Test Palette");
    assistant.open();
    other.open();
    load("");
    std::vector<std::pair<bool, bool>> seen; // (assistant, other) visible
    const Step look = [&](platform::Window&) { seen.emplace_back(assistant.isVisible(), other.isVisible()); };
    expectWindow("", [&](platform::Window& chooser) {
        look(chooser);
        press(chooser, "Create");
    });
    expectWindow("", [&](platform::Window& editor) {
        look(editor);
        press(editor, "Cancel");
    });
    EXPECT_FALSE(document->newStatement());
    expectWindow("", [&](platform::Window& editor) {
        look(editor);
        press(editor, "Cancel");
    });
    EXPECT_FALSE(document->newNamedStatement("Class Selector"));
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}, {false, false}}));
    EXPECT_TRUE(assistant.isVisible());
    EXPECT_TRUE(other.isVisible());
}

TEST_F(EditorTest, ReturnInAFieldPressesOk)
{
    load("");
    expectWindow("", [](platform::Window& editor) {
        type(editor, "Current Selector", "H2");
        QTest::keyClick(editor.findWindowItem("Current Selector").widget(), Qt::Key_Return);
        EXPECT_FALSE(editor.isOpen());
    });
    ASSERT_TRUE(document->newNamedStatement("HTML Element Selector"));
    EXPECT_EQ(document->getValue(), "H2\r\n{}");
}

TEST_F(EditorTest, AnExistingClassSelectorOpensInItsFormAndOkChangesNothingElse)
{
    load(".note\r\n{color: red}\r\n\r\nP#intro\r\n{}");
    window->selection = {1};
    expectWindow("solitary class", [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("Selector Type Chooser").getValue(), "Solitary");
        EXPECT_FALSE(editor.findWindowItem("Selector List").isActive());
        EXPECT_FALSE(editor.findWindowItem("Current Selector").isActive());
        EXPECT_TRUE(editor.findWindowItem("Create").isActive());
        EXPECT_EQ(editor.findWindowItem("Explanation").getValue().rfind("Selects ", 0), 0u);
        press(editor, "Create");
    });
    ASSERT_TRUE(document->editStatement());
    EXPECT_EQ(document->getValue(), ".note\r\n{color: red}\r\n\r\nP#intro\r\n{}");

    window->selection = {2};
    expectWindow("", [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("Selector Type Chooser").getValue(), "ID");
        EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), "P");
        choose(editor, "Selector Type Chooser", "Solitary ID");
        EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), "");
        press(editor, "Create");
    });
    ASSERT_TRUE(document->editStatement());
    EXPECT_EQ(document->getValue(), ".note\r\n{color: red}\r\n\r\n#intro\r\n{}");
}

TEST_F(EditorTest, CancelEscapeAndTheCloseButtonAllCancel)
{
    const std::vector<std::pair<std::string, Step>> ways{
        {"Cancel", [](platform::Window& editor) { press(editor, "Cancel"); }},
        {"Esc",
         [](platform::Window& editor) {
             QTest::keyClick(editor.findWindowItem("Current Selector").widget(), Qt::Key_Escape);
         }},
        {"close button", [](platform::Window& editor) { editor.widget()->close(); }},
    };
    for (const auto& [way, close] : ways) {
        load("H1\r\n{color: red}");
        window->selection = {1};
        expectWindow("", [&](platform::Window& editor) {
            pick(editor, "Selector List", "P (Paragraph)");
            close(editor);
            EXPECT_FALSE(editor.isOpen()) << way;
        });
        EXPECT_FALSE(document->editStatement()) << way;
        EXPECT_EQ(document->getValue(), "H1\r\n{color: red}") << way;
        EXPECT_FALSE(document->isDirty()) << way;
    }
}

TEST_F(EditorTest, WhileAFieldHoldsWhatItIsNotForOkIsOffAndTheExplanationNamesTheField)
{
    struct FieldCase {
        std::string kind;
        std::string field;
        std::string pasted;
        std::string fault;
    };
    // The field as the user sees it: "Selector:" is the free-text field's label.
    const std::vector<FieldCase> cases{
        {"HTML Element Selector", "Current Selector", "1h", "\"Selector\" must hold an element name"},
        {"HTML Element Selector", "Current Selector", "H1 P", "\"Selector\" must hold an element name"},
        {"Class Selector", "Current Selector", "P.note", "\"Basic Selector\" must hold an element name"},
        {"Any Selector", "Current Selector", "A {} B {}", "\"Selector\" must hold exactly one statement"},
        {"Any Selector", "Current Selector", "   ", "\"Selector\" must hold exactly one statement"},
    };
    for (const FieldCase& c : cases) {
        load("");
        alerts.clear();
        expectWindow("", [&](platform::Window& editor) {
            if (c.kind != "Any Selector" && c.field != "Current Selector")
                pick(editor, "Selector List", "P (Paragraph)");
            paste(editor, c.field, c.pasted);
            if (c.pasted == "H1 P")
                snapshot(editor.widget(), "element field holding two elements");
            EXPECT_FALSE(editor.findWindowItem("Create").isActive()) << c.pasted;
            const std::string explanation = editor.findWindowItem("Explanation").getValue();
            EXPECT_NE(explanation.find(c.fault), std::string::npos) << explanation;
            // Return presses no OK that is off.
            QTest::keyClick(editor.findWindowItem(c.field).widget(), Qt::Key_Return);
            press(editor, "Create");
            EXPECT_TRUE(editor.isOpen()) << c.pasted;
            press(editor, "Cancel");
        });
        EXPECT_FALSE(document->newNamedStatement(c.kind)) << c.pasted;
        EXPECT_TRUE(alerts.empty()) << c.pasted;
        EXPECT_EQ(document->getValue(), "");
    }

    // Typed keys are taken as they come, never dropped: the field shows what was typed and the
    // explanation says why OK is off.
    load("");
    expectWindow("", [](platform::Window& editor) {
        type(editor, "Current Selector", "1h.p");
        EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), "1h.p");
        EXPECT_FALSE(editor.findWindowItem("Create").isActive());
        EXPECT_NE(editor.findWindowItem("Explanation").getValue().find("\"Selector\" must hold an element name"),
                  std::string::npos);
        press(editor, "Cancel");
    });
    EXPECT_FALSE(document->newNamedStatement("HTML Element Selector"));
}

// A class name or identifier keeps every character typed: the selector holds it as CSS writes it,
// escaped where it must be, the saved file reads back as that name, and the editor opened on the
// selector again shows the name as it was typed.
TEST_F(EditorTest, ANameIsWrittenAsTypedEscapedWhereCssMustAndReadBackSo)
{
    struct Case {
        const char* kind;
        const char* field;
        const char* typed;
        const char* printed;
    };
    const Case cases[] = {
        {"Class Selector", "Class Name", "my class", ".my\\ class"},
        {"Class Selector", "Class Name", "2col", ".\\32 col"},
        {"Class Selector", "Class Name", "a.b", ".a\\.b"},
        {"Class Selector", "Class Name", "_x", "._x"},
        {"ID Selector", "Identifier", "-2x{", "#-\\32 x\\{"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        load("");
        expectWindow("", [&](platform::Window& editor) {
            choose(editor, "Selector Type Chooser", std::string(c.kind) == "ID Selector" ? "Solitary ID" : "Solitary");
            type(editor, c.field, c.typed);
            EXPECT_EQ(editor.findWindowItem(c.field).getValue(), c.typed);
            EXPECT_TRUE(editor.findWindowItem("Create").isActive());
            // The explanation names the attribute's value a page gives, not the escapes.
            const std::string explanation = editor.findWindowItem("Explanation").getValue();
            EXPECT_NE(explanation.find("=\"" + std::string(c.typed) + "\""), std::string::npos) << explanation;
            press(editor, "Create");
        });
        ASSERT_TRUE(document->newNamedStatement(c.kind));
        EXPECT_EQ(document->getValue(), std::string(c.printed) + "\r\n{}");
        // Read back from the text a file holds, the selector is the same, and its editor shows the
        // name typed; OK untouched leaves it as it stands.
        load(std::string(c.printed) + "\r\n{color: red}");
        EXPECT_EQ(document->getStatementName(1), c.printed);
        window->selection = {1};
        expectWindow("", [&](platform::Window& editor) {
            EXPECT_EQ(editor.findWindowItem(c.field).getValue(), c.typed);
            press(editor, "Create");
        });
        ASSERT_TRUE(document->editStatement());
        EXPECT_EQ(document->getValue(), std::string(c.printed) + "\r\n{color: red}");
    }
}

TEST_F(EditorTest, TheChooserOffersEveryKindAndCancelsByItsCloseButton)
{
    load("P\r\n{}");
    expectWindow("chooser", [](platform::Window& chooser) {
        EXPECT_EQ(chooser.findWindowItem("Prompt").getValue(), "Make a new");
        EXPECT_EQ(chooser.findWindowItem("Selector Type").getItemList().size(), 21u);
        choose(chooser, "Selector Type", "ID Selector");
        press(chooser, "Create");
    });
    expectWindow("", [](platform::Window& editor) {
        EXPECT_EQ(editor.getTitle(), "ID Selector");
        choose(editor, "Selector Type Chooser", "Solitary ID");
        type(editor, "Identifier", "top");
        press(editor, "Create");
    });
    ASSERT_TRUE(document->newStatement());
    EXPECT_EQ(document->getValue(), "P\r\n{}\r\n\r\n#top\r\n{}");

    expectWindow("", [](platform::Window& chooser) { chooser.widget()->close(); });
    EXPECT_FALSE(document->newStatement());
}

TEST_F(EditorTest, ASelectorItsEditorCannotShowOpensAsTextWithTheReason)
{
    load("P.a.b\r\n{color: red}");
    window->selection = {1};
    expectWindow("free text with reason", [](platform::Window& editor) {
        EXPECT_EQ(editor.getTitle(), "Any Selector");
        EXPECT_TRUE(editor.findWindowItem("Reason").isVisible());
        EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), "P.a.b");
        press(editor, "Create");
    });
    document->editStatement();
    EXPECT_EQ(document->getValue(), "P.a.b\r\n{color: red}");
}

TEST_F(EditorTest, TheElementListFollowsItsSetAndTheKeysTypedInIt)
{
    load("");
    window->targets = {"NS4.0"};
    expectWindow("id warning", [](platform::Window& editor) {
        EXPECT_FALSE(editor.findWindowItem("Selector List").widget()->accessibleName().isEmpty());
        // The targeted browser has trouble with ID selectors: the warning button shows and explains.
        platform::Item warning = editor.findWindowItem("ID Selector Warning");
        EXPECT_TRUE(warning.isVisible());
        press(editor, "ID Selector Warning");
        EXPECT_FALSE(editor.findWindowItem("Explanation").getValue().empty());

        QWidget* list = editor.findWindowItem("Selector List").widget();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_T);
        EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), "TABLE");
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), "TBODY");

        pick(editor, "Selector List", "BUTTON (Push Button)");
        choose(editor, "Use HTML Set", "Form Set");
        EXPECT_EQ(editor.findWindowItem("Selector List").getSelectedEntries(),
                  std::vector<std::string>{"BUTTON (Push Button)"});
        choose(editor, "Use HTML Set", "Text Set");
        EXPECT_TRUE(editor.findWindowItem("Selector List").getSelectedEntries().empty());
        EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), "BUTTON");
        press(editor, "Cancel");
    });
    EXPECT_FALSE(document->newNamedStatement("ID Selector"));
}

TEST_F(EditorTest, FreeTextOnARuleTakesOneSelectorOfItsOwnKind)
{
    load(".note\r\n{color: red}");
    window->selection = {1};
    expectWindow("", [this](platform::Window& editor) {
        EXPECT_FALSE(editor.findWindowItem("Reason").isVisible());
        refusedThenTaken(editor, "Current Selector", "P { x", "UL LI", "\"Selector\" must hold one selector");
    });
    ASSERT_TRUE(document->editGenericStatement());
    EXPECT_EQ(document->getValue(), "UL LI\r\n{color: red}");
}

// A selector typed in the free-text editor that browsers would drop the rule for is refused when
// OK is pressed, with words that say what is wrong and where, and the editor stays to mend it; a
// new statement typed there is refused so too, for the selectors of the rules an @media rule holds
// and an @page rule's as well. A bracket closed by another kind, which would take in every
// statement after the rule, is among them, and a pseudo-class or pseudo-element browsers do not
// know, what follows a pseudo-element where they take nothing, a namespace prefix the sheet does
// not declare.
// A name whose escaped keyword makes another @rule of an @page rule is refused once the editor has
// closed. The sheet stays as it was. A selector browsers keep is taken, as a file holding it reads
// it; the sheet declares the namespace prefix svg.
TEST_F(EditorTest, FreeTextBrowsersWouldReadOtherwiseIsRefusedSayingWhatIsWrong)
{
    const std::string sheet = "@namespace svg url(http://www.w3.org/2000/svg);\r\n\r\n.note\r\n{color: "
                              "red}\r\n\r\n@page :first\r\n{margin: 1cm}";
    const auto inEditor = [](std::string_view fault, const std::vector<std::string>& pieces) {
        return selectorAlert(fault, pieces, "Selector Mended In Field", {"Selector"});
    };
    struct Case {
        int row; // 0 for a new statement, 1 for the rule, 2 for the @page rule
        const char* typed;
        std::string alert; // "" when it is taken
        bool closed = false; // refused once the editor has closed
    };
    const Case cases[] = {
        {1, "UL >", inEditor("Selector Missing After", {">"})},
        {1, "+ LI", inEditor("Selector Missing Before", {"+"})},
        {1, "A:lang(fr]", inEditor("Selector Bracket Closed By Other Kind", {"(", ":lang(fr]", "]", ")"})},
        {1, "A[title=x)", inEditor("Selector Bracket Closed By Other Kind", {"[", "[title=x)", ")", "]"})},
        {1, "A:not(.b]", inEditor("Selector Bracket Closed By Other Kind", {"(", ":not(.b]", "]", ")"})},
        {1, ".2col", inEditor("Selector Name Not Identifier", {".2col", ".\\32 col"})},
        {1, "P:nth-child(2 n)", inEditor("Selector Not A Position", {"2 n", ":nth-child(2 n)"})},
        {1, "A[href=]", inEditor("Selector Attribute Value Missing", {"=", "[href=]"})},
        {1, "P::before.x", inEditor("Selector Part After Pseudo Element", {".x", "::before"})},
        {1, "A:hovr", inEditor("Selector Pseudo Class Unknown", {":hovr", "A:hovr", ":hover"})},
        {1, "P::befor", inEditor("Selector Pseudo Element Unknown", {"::befor", "P::befor", "::before"})},
        {1, "A:hover(x)", inEditor("Selector Pseudo Takes No Argument", {":hover(x)", ":hover"})},
        {1, "A:not", inEditor("Selector Pseudo Argument Missing", {":not", "A:not"})},
        {1, "P::before SPAN", inEditor("Selector After Pseudo Element", {"SPAN", "::before"})},
        {1, "A::before:hover", inEditor("Selector Pseudo Class After Pseudo Element", {":hover", "::before"})},
        {1, "svg|A, ns|A", inEditor("Selector Namespace Not Declared", {"ns", "ns|A"})},
        {1, "[ns|title]", inEditor("Selector Namespace Not Declared", {"ns", "[ns|title]"})},
        {2, "@page :first(]", inEditor("Selector Bracket Closed By Other Kind", {"(", ":first(]", "]", ")"})},
        {2, "@page :frist", inEditor("Page Selector Part Unexpected", {":frist"})},
        {2, "@page\\:first",
         foundation::substitute(foundation::getMessage("Can't Change Statement Kind"),
                                {"@page rule", "an @page:first rule"}),
         true},
        {0, "UL, {color: blue}", inEditor("Selector Missing After", {","})},
        {0, "H1 } {color: blue}", inEditor("Selector Sign Ends It", {"}", "H1 }"})},
        {0, "@media print { P, UL# {color: blue} }", inEditor("Selector Name Missing", {"#", "UL#"})},
        {0, "@page ::first {margin: 2cm}", inEditor("Page Selector Part Unexpected", {"::first"})},
        {0, "@media print { A:hovr {color: blue} }",
         inEditor("Selector Pseudo Class Unknown", {":hovr", "A:hovr", ":hover"})},
        {0, "@media print { P:first-line A {color: blue} }",
         inEditor("Selector After Pseudo Element", {"A", ":first-line"})},
        {0, "@media print { ns|A {color: blue} }", inEditor("Selector Namespace Not Declared", {"ns", "ns|A"})},
        {1, "svg|a, *|*, |a", ""},
        {1, "A[href$=\".pdf\" i], LI:nth-child(-n+3), :nth-of-type(odd)", ""},
        {1, ":not(.a, .b), ::-webkit-scrollbar, :-moz-focusring", ""},
        {1, "A:hover::before, ::part(x):hover, ::-webkit-scrollbar-thumb:hover", ""},
        {1, "LI:nth-child(2n/**/of .a), :focus-visible, :popover-open, ::backdrop, ::marker", ""},
        {0, "@media print { svg|circle:hover, LI:nth-child(odd/**/of .a) {color: blue} }", ""},
        {1, "*html, *+html .x, html>/**/body", ""},
        {1, ".\\31 0, #\\@x, .\xC3\xA9t\xC3\xA9", ""},
        {1, ":is(.a > b), :where(p), :has(> img), :lang(fr)", ""},
        {2, "@page cover:left", ""},
        {0, "@media print { A[title~=\"x,\"] {color: blue} }", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        load(sheet);
        window->selection = {c.row + 1};
        alerts.clear();
        const bool refusedInEditor = !c.alert.empty() && !c.closed;
        expectWindow("", [&](platform::Window& editor) {
            paste(editor, "Current Selector", c.typed);
            if (refusedInEditor)
                expectAlert();
            press(editor, "Create");
            // The editor stays with the text as it was typed, to be mended.
            EXPECT_EQ(editor.isOpen(), refusedInEditor);
            if (refusedInEditor) {
                EXPECT_EQ(editor.findWindowItem("Current Selector").getValue(), c.typed);
                press(editor, "Cancel");
            }
        });
        if (c.closed)
            expectAlert();
        EXPECT_EQ(c.row ? document->editGenericStatement() : document->newNamedStatement("Any Selector"),
                  c.alert.empty());
        if (!c.alert.empty()) {
            EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
            EXPECT_EQ(document->getValue(), sheet);
            EXPECT_FALSE(document->isDirty());
            continue;
        }
        // What the sheet holds is what a file holding the typed text reads.
        const std::string typed = c.row == 1   ? std::string(c.typed) + " {color: red}"
                                  : c.row == 2 ? std::string(c.typed) + " {margin: 1cm}"
                                               : std::string(c.typed);
        document::CssStyleSheet file;
        file.setTextualRepresentation(typed);
        ASSERT_TRUE(file.parse());
        const auto held = document->getStatements();
        const auto read = file.getStatements();
        ASSERT_FALSE(read.empty());
        EXPECT_NE(std::find_if(held.begin(), held.end(),
                               [&](const auto& s) { return s->getValue() == read.front()->getValue(); }),
                  held.end())
            << read.front()->getValue();
    }
}

TEST_F(EditorTest, TheAssistantHearsOfEachEditorAndTheListTakesNoKeysOutsideThem)
{
    std::vector<std::string> told;
    editors::setAssistantHook([&](platform::Window& shown) { told.push_back(shown.getClassName()); });
    load("");
    expectWindow("", [](platform::Window& editor) { press(editor, "Cancel"); });
    EXPECT_FALSE(document->newNamedStatement("First Child Selector"));
    editors::setAssistantHook(nullptr);
    EXPECT_EQ(told, std::vector<std::string>{"CSS First Child Selector Editor"});

    const auto plain = openWindowWith(
        QJsonArray{QJsonObject{{"name", "List"}, {"class", "CSS Selector Scroll List"}, {"elements", true}}}, 200, 200);
    QWidget* list = plain->findWindowItem("List").widget();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_T);
    EXPECT_TRUE(plain->findWindowItem("List").getSelectList().empty());
}

} // namespace
} // namespace vellicor::test
