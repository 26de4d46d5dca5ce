#include <QApplication>

#include "support/core/selector_alerts.h"
#include "ui/editors/editor_driving.h"

namespace vellicor::test {
namespace {

TEST_F(EditorTest, MembersComeFromTheListAndGoOutJoinedByTheirSign)
{
    const std::vector<NewCase> cases{
        {"Selector Group",
         [](platform::Window& w) {
             pick(w, "Selector List", "H1 (Heading)");
             press(w, "Add");
             EXPECT_FALSE(w.findWindowItem("Create").isActive());
             pick(w, "Selector List", "H1 (Heading)");
             EXPECT_FALSE(w.findWindowItem("Add").isActive()); // already a member
             pick(w, "Selector List", "H2 (Heading)", true);
             pick(w, "Selector List", "H2 (Heading)", true); // a second double click adds nothing
         },
         "H1, H2\r\n{}"},
        {"Contextual Selector",
         [](platform::Window& w) {
             pick(w, "Selector List", "UL (Unordered List)");
             press(w, "Add");
             press(w, "Add");
             pick(w, "Selector List", "LI (List Item)");
             press(w, "Add");
         },
         "UL UL LI\r\n{}"},
        {"Child Selector",
         [](platform::Window& w) {
             for (const char* entry : {"DIV (Generic Language/Style Container)", "P (Paragraph)", "EM (Emphasis)"}) {
                 pick(w, "Selector List", entry);
                 press(w, "Add");
             }
             pick(w, "Group List", "EM");
             press(w, "Remove");
         },
         "DIV>P\r\n{}"},
        {"Adjacent Selector",
         [](platform::Window& w) {
             for (const char* entry : {"H1 (Heading)", "P (Paragraph)"}) {
                 pick(w, "Selector List", entry);
                 press(w, "Add");
             }
             EXPECT_EQ(w.findWindowItem("Explanation")
                           .getValue()
                           .rfind("This Selector will select any of the following elements: ", 0),
                       0u);
         },
         "H1+P\r\n{}"},
    };
    makeNewStatements(cases, [](platform::Window& editor) {
        EXPECT_EQ(editor.findWindowItem("Explanation").getValue(), "This Selector will not select any elements");
    });
}

// A member made in another editor may end in a pseudo-element, after which browsers read no other
// member: the selector the members make is refused whole at OK, the editor staying with its members
// and the keyboard in their list, and taken once they are in an order browsers read. A selector
// read from the file so is kept.
TEST_F(EditorTest, MembersThatMakeASelectorBrowsersDropAreRefusedWholeAtOk)
{
    load("");
    expectWindow("", [this](platform::Window& editor) {
        expectWindow("", [](platform::Window& chooser) {
            choose(chooser, "Selector Type", "Pseudo Element Selector");
            press(chooser, "Create");
        });
        expectWindow("", [](platform::Window& inner) {
            pick(inner, "Selector List", "P (Paragraph)");
            press(inner, "Create");
        });
        press(editor, "Add Other");
        pick(editor, "Selector List", "SPAN (Generic Language/style Container)");
        press(editor, "Add");
        expectAlert();
        press(editor, "Create");
        ASSERT_TRUE(editor.isOpen());
        EXPECT_EQ(editor.findWindowItem("Group List").getItemList(),
                  (std::vector<std::string>{"P:first-line", "SPAN"}));
        EXPECT_EQ(editor.getTarget().getName(), "Group List");
        snapshot(editor.widget(), "refused");
        drag(editor, "Group List", 2, 1);
        press(editor, "Create");
    });
    ASSERT_TRUE(document->newNamedStatement("Contextual Selector"));
    EXPECT_EQ(alerts, std::vector<std::string>{selectorAlert("Selector After Pseudo Element", {"SPAN", ":first-line"},
                                                             "Selector Mended In List", {"Members"})});
    EXPECT_EQ(document->getValue(), "SPAN P:first-line\r\n{}");

    load("P:first-line SPAN\r\n{color: red}");
    window->selection = {1};
    expectWindow("", [](platform::Window& editor) {
        EXPECT_EQ(editor.getTitle(), "Contextual Selector Editor");
        press(editor, "Create");
    });
    ASSERT_TRUE(document->editStatement());
    EXPECT_EQ(document->getValue(), "P:first-line SPAN\r\n{color: red}");
}

TEST_F(EditorTest, TheExplanationFollowsTheMembersDraggedIntoAnotherOrder)
{
    const std::string ul = "elements marked up as <UL>";
    const std::string li = "elements marked up as <LI>";
    struct Case {
        std::string selector;
        std::string before;
        std::string after;
        std::string written;
    };
    const std::vector<Case> cases{
        {"UL LI", li + " inside " + ul, ul + " inside " + li, "LI UL"},
        {"UL>LI", li + " contained directly inside " + ul, ul + " contained directly inside " + li, "LI>UL"},
        {"UL+LI", li + " immediately following " + ul, ul + " immediately following " + li, "LI+UL"},
        {"UL, LI", ul + "\r\n" + li, li + "\r\n" + ul, "LI, UL"},
    };
    for (const Case& c : cases) {
        load(c.selector + "\r\n{}");
        window->selection = {1};
        expectWindow("", [&](platform::Window& editor) {
            const auto explained = [&] { return editor.findWindowItem("Explanation").getValue(); };
            EXPECT_NE(explained().find(c.before), std::string::npos) << explained();
            drag(editor, "Group List", 2, 1);
            EXPECT_EQ(editor.findWindowItem("Group List").getItemList(), (std::vector<std::string>{"LI", "UL"}));
            EXPECT_NE(explained().find(c.after), std::string::npos) << explained();
            EXPECT_TRUE(editor.findWindowItem("Remove").isActive());
            snapshot(editor.widget(), "dragged " + c.selector);
            press(editor, "Create");
        });
        ASSERT_TRUE(document->editStatement()) << c.selector;
        EXPECT_EQ(document->getValue(), c.written + "\r\n{}");
    }
}

// A selector of thousands of members, or of a class name of thirty thousand characters, is explained
// by what a reader can take in: the explanation begins as it would, says how many members it leaves
// out, and the selector itself is written back as it was.
TEST_F(EditorTest, TheExplanationOfAHugeSelectorIsBoundedAndSaysWhatItLeavesOut)
{
    const auto chain = [](const char* first, const char* sign, const char* member) {
        std::string text = first;
        for (int i = 0; i < 2000; ++i)
            text += sign + std::string(member) + std::to_string(i);
        return text;
    };
    struct Case {
        std::string selector;
        std::string begins;
        std::string ends;
    };
    const std::string all = "This Selector will select any of the following elements: ";
    const std::string leftOut = " \xE2\x80\xA6 and 1981 more selectors, left out of this explanation";
    const std::vector<Case> cases{
        // The last member is explained first, the first ones are left out.
        {chain("div", " ", ".s"), all + "any element with a class=\"s1999\" attribute.", leftOut},
        {chain("ul", ">", "li.s"), all + "any element marked up as <li class=\"s1999\">", leftOut},
        // A group explains its members in order.
        {chain("h1", ", ", "p.s"), all + "elements marked up as <h1>\r\nany element marked up as <p class=\"s0\">",
         leftOut},
        {"p." + std::string(30'000, 'n'), "Selects any element marked up as <p class=\"nnnn", "n\xE2\x80\xA6"},
        // A class name no field takes opens as text, and the line that says why quotes its beginning.
        {chain("", "", ".a").substr(0, 30'000), "Selects any element with a class=\"a0.a1.a2", "\xE2\x80\xA6"},
    };
    for (const Case& c : cases) {
        load(c.selector + "\r\n{}");
        window->selection = {1};
        expectWindow("", [&](platform::Window& editor) {
            const std::string explained = editor.findWindowItem("Explanation").getValue();
            EXPECT_LT(explained.size(), 2'500u) << c.selector.substr(0, 20);
            EXPECT_EQ(explained.substr(0, c.begins.size()), c.begins) << explained.substr(0, 200);
            EXPECT_LT(editor.findWindowItem("Reason").getValue().size(), 200u);
            EXPECT_TRUE(explained.ends_with(c.ends))
                << explained.substr(explained.size() - std::min<std::size_t>(explained.size(), 200));
            press(editor, "Create");
        });
        ASSERT_TRUE(document->editStatement()) << c.selector.substr(0, 20);
        EXPECT_EQ(document->getValue(), c.selector + "\r\n{}") << c.selector.substr(0, 20);
    }
}

TEST_F(EditorTest, NestedEditorsStackAndOnlyTheOutermostOkChangesTheDocument)
{
    load("P.note\r\n{}\r\n\r\nA:hover\r\n{}\r\n\r\nH1\r\n{}");
    window->selection = {3};
    platform::Window* outer = nullptr;
    expectWindow("group", [&](platform::Window& group) {
        outer = &group;
        pick(group, "Selector List", "H1 (Heading)");
        press(group, "Add");
        expectWindow("other selector chooser", [&](platform::Window& chooser) {
            EXPECT_EQ(chooser.findWindowItem("Prompt").getValue(), "Change selector to");
            EXPECT_EQ(chooser.findWindowItem("Selector Type").getItemList().size(), 13u);
            choose(chooser, "Selector Type", "Class Selector");
            press(chooser, "Create");
        });
        expectWindow("nested class editor", [&](platform::Window& inner) {
            EXPECT_EQ(QApplication::activeModalWidget(), inner.widget());
            // The outer editor takes neither OK, Cancel nor its close button while this one is up.
            press(*outer, "Create");
            press(*outer, "Cancel");
            outer->widget()->close();
            EXPECT_TRUE(outer->isOpen());
            pick(inner, "Selector List", "P (Paragraph)");
            type(inner, "Class Name", "note");
            press(inner, "Create");
        });
        press(group, "Add Other");
        EXPECT_EQ(group.findWindowItem("Group List").getItemList(), (std::vector<std::string>{"H1", "P.note"}));
        EXPECT_FALSE(document->isDirty());

        // "Current Selectors" lists the document's class, ID, pseudo and child selectors.
        expectWindow("", [](platform::Window& chooser) {
            choose(chooser, "Selector Type", "Current Selectors");
            press(chooser, "Create");
        });
        expectWindow("current selectors", [](platform::Window& current) {
            EXPECT_EQ(current.findWindowItem("Current Selectors").getItemList(),
                      (std::vector<std::string>{"P.note", "A:hover"}));
            EXPECT_FALSE(current.findWindowItem("Create").isActive());
            pick(current, "Current Selectors", "A:hover");
            press(current, "Create");
        });
        press(group, "Add Other");

        // Cancelling at each level adds nothing.
        expectWindow("", [](platform::Window& chooser) { press(chooser, "Cancel"); });
        press(group, "Add Other");
        expectWindow("", [](platform::Window& chooser) {
            choose(chooser, "Selector Type", "ID Selector");
            press(chooser, "Create");
        });
        expectWindow("", [](platform::Window& inner) { inner.widget()->close(); });
        press(group, "Add Other");

        // A double click on a member re-edits it in its own editor.
        expectWindow("member re-edit", [](platform::Window& inner) {
            EXPECT_EQ(inner.getTitle(), "Class Selector");
            paste(inner, "Class Name", "main");
            press(inner, "Create");
        });
        pick(group, "Group List", "P.note", true);
        EXPECT_EQ(group.findWindowItem("Group List").getItemList(),
                  (std::vector<std::string>{"H1", "P.main", "A:hover"}));
        press(group, "Create");
    });
    ASSERT_TRUE(document->changeStatementTo("Selector Group"));
    EXPECT_EQ(document->getCurrentStatement()->getValue(), "H1, P.main, A:hover\r\n{}");
    EXPECT_TRUE(document->isDirty());
}

} // namespace
} // namespace vellicor::test
