/*
 * Drives a property page from open sheet to saved text. Each test opens its own style sheet,
 * brings the page forward with its tab, and edits whichever rule is selected; the helpers
 * inherited from PropertyPages read the controls, the rule's declaration and the saved sheet back.
 * Within a test the edits build on one another, so an expected declaration holds the result of the
 * steps before it, and moving or dropping a step changes the later expectations.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "support/ui/ui_support.h"
#include "ui/views/property_pages_fixture.h"

// The Text Layout page in the running application: five value editors and three pop-ups, changed
// with the keys and the mouse, then the declaration and the saved file.
namespace vellicor::test {
namespace {

// These strings are the lookup names handed to the helpers. Align, Direction and Bidi are read as
// a single combo; the other five are made of parts, such as a "Unit" pop-up and a number field.
const std::string kAlign = "Text Align Property";
const std::string kIndent = "Text Indent Property";
const std::string kVertical = "Vertical Align Property";
const std::string kLine = "Line Height Property";
const std::string kWord = "Word Spacing Property";
const std::string kLetter = "Letter Spacing Property";
const std::string kDirection = "Direction Property";
const std::string kBidi = "Bidi Property";

class TextLayoutPage : public PropertyPages {
protected:
    // The Unit pop-up also carries keywords, so this can return "px" as well as "super" or a whole
    // calc() expression.
    static std::string unit(const std::string& editor) { return popup(editor, "Unit").currentText().toStdString(); }
};

TEST_F(TextLayoutPage, EachEditorIsChangedWithTheKeysAndTheMouseAndWritesOnlyItsOwnDeclaration)
{
    // The p rule is declaration(1) and h1 is declaration(2). The declarations are opened on one
    // line, yet the expected text below puts each on its own line with CRLF.
    open("p {text-align: center; vertical-align: super; line-height: 1.5; word-spacing: -2px}\r\n\r\n"
         "h1 {letter-spacing: normal}");
    clickTab("Text Layout");
    EXPECT_EQ(page().getName(), "Text Property");
    ASSERT_TRUE(page().isActive());
    EXPECT_EQ(combo(kAlign).currentText(), "center");
    EXPECT_EQ(unit(kVertical), "super");
    EXPECT_FALSE(number(kVertical).isVisible()) << "a keyword hides the number";
    EXPECT_EQ(shown(kLine), " |1.5|  ") << "a bare number shows with the blank unit";
    // The format is sign|number|unit, so -2px reads as " -", "2" and "px".
    EXPECT_EQ(shown(kWord), " -|2|px");
    // The p rule has no letter-spacing; the "normal" in h1 must not show here.
    EXPECT_EQ(shown(kLetter), " ||px");
    EXPECT_EQ(shown(kIndent), " ||px");
    EXPECT_EQ(combo(kDirection).currentText(), " ");
    EXPECT_FALSE(sheet().isDirty()) << "showing a rule writes nothing";
    snapshot(window().widget(), "text layout page");

    type(kLine, "2");
    EXPECT_EQ(declaration(1),
              "{text-align: center;\r\nvertical-align: super;\r\nline-height: 2;\r\nword-spacing: -2px}");
    // A keyword is a complete value, so it is written at once, unlike the percentage chosen next.
    choose(popup(kVertical, "Unit"), "sub");
    EXPECT_EQ(declaration(1), "{text-align: center;\r\nvertical-align: sub;\r\nline-height: 2;\r\nword-spacing: -2px}");
    // A percentage without its number is no value yet: the declaration stays until the number
    // changes it where it stands.
    choose(popup(kVertical, "Unit"), "%");
    EXPECT_EQ(declaration(1), "{text-align: center;\r\nvertical-align: sub;\r\nline-height: 2;\r\nword-spacing: -2px}");
    // The typed minus moves to the Sign pop-up and leaves 30 in the field; with the % chosen
    // earlier this gives -30%.
    type(kVertical, "-30");
    EXPECT_EQ(shown(kVertical), " -|30|%");
    EXPECT_EQ(declaration(1),
              "{text-align: center;\r\nvertical-align: -30%;\r\nline-height: 2;\r\nword-spacing: -2px}");
    // The number 2 is already there, so sign and unit take effect without typing: -2px ends as
    // +2em, with the plus written out.
    choose(popup(kWord, "Sign"), " +");
    choose(popup(kWord, "Unit"), "em");
    EXPECT_EQ(declaration(1),
              "{text-align: center;\r\nvertical-align: -30%;\r\nline-height: 2;\r\nword-spacing: +2em}");
    choose(combo(kAlign), "justify");
    EXPECT_EQ(declaration(1),
              "{text-align: justify;\r\nvertical-align: -30%;\r\nline-height: 2;\r\nword-spacing: +2em}");
    // Saving leaves the sheet not dirty, which lets the next check tell whether choosing the same
    // entry again counts as an edit.
    const std::string justified = saved();
    EXPECT_FALSE(sheet().isDirty());
    choose(combo(kAlign), "justify");
    EXPECT_FALSE(sheet().isDirty()) << "the entry shown, chosen again, changes nothing";

    // A row the rule lacks: a unit alone is no value; the number adds the declaration at the end.
    choose(popup(kIndent, "Unit"), "em");
    EXPECT_EQ(declaration(1),
              "{text-align: justify;\r\nvertical-align: -30%;\r\nline-height: 2;\r\nword-spacing: +2em}");
    // The em picked beforehand is kept by the pop-up, so typing 1.5 yields 1.5em.
    type(kIndent, "1.5");
    EXPECT_EQ(declaration(1), "{text-align: justify;\r\nvertical-align: -30%;\r\nline-height: 2;\r\nword-spacing: +2em;"
                              "\r\ntext-indent: 1.5em}");
    // The blank entry, an emptied number and inherit.
    choose(combo(kAlign), " ");
    // Emptying the number removes word-spacing altogether, as the blank entry does text-align,
    // while inherit replaces the line-height value where it stands. Five declarations become
    // three.
    type(kWord, "");
    choose(popup(kLine, "Unit"), "inherit");
    EXPECT_EQ(declaration(1), "{vertical-align: -30%;\r\nline-height: inherit;\r\ntext-indent: 1.5em}");
    EXPECT_EQ(saved(), "p\r\n{vertical-align: -30%;\r\nline-height: inherit;\r\ntext-indent: 1.5em}\r\n\r\n"
                       "h1\r\n{letter-spacing: normal}");
    EXPECT_NE(justified, saved());

    clickLine(2);
    EXPECT_EQ(unit(kLetter), "normal");
    // The p rule now has line-height: inherit; h1 has none, so the unit must fall back to px.
    EXPECT_EQ(unit(kLine), "px") << "the page shows the new rule only";
    choose(popup(kLetter, "Unit"), "px");
    type(kLetter, "3");
    choose(combo(kAlign), "inherit");
    EXPECT_EQ(declaration(2), "{letter-spacing: 3px;\r\ntext-align: inherit}");
}

TEST_F(TextLayoutPage, ValuesKeptAsWrittenGoBackByteForByteAndTheNumberFieldTakesOnlyANumber)
{
    const std::string rule = "p {line-height:1.5;text-indent: calc(1em + 2px);letter-spacing:0.1em}";
    open(rule + "\r\n\r\nh1 {color: red}");
    // Taken before the page is shown, as the baseline for the comparisons below.
    const std::string before = saved();
    clickTab("Text Layout");
    // Going to h1 and back makes the page load the p rule afresh, which must not rewrite it.
    clickLine(2);
    clickLine(1);
    EXPECT_EQ(shown(kLine), " |1.5|  ");
    // calc() can't be split into sign, number and unit, so it appears whole in the Unit pop-up.
    EXPECT_EQ(unit(kIndent), "calc(1em + 2px)");
    EXPECT_EQ(shown(kLetter), " |0.1|em");
    EXPECT_FALSE(sheet().isDirty());
    EXPECT_EQ(saved(), before);

    // A second point is no part of a number: it is refused with a word why, and not taken.
    std::string alert;
    // The answer is set up before the typing that raises the alert, and the text is read only
    // after showPostedAlerts has run.
    answerAlert(alert);
    type(kLetter, "1.5.");
    showPostedAlerts();
    EXPECT_EQ(alert, "Vellicor can't take \".\" in this value. Type a number with at most one point, then a unit "
                     "from the list beside it.");
    EXPECT_EQ(shown(kLetter), " |1.5|em");
    type(kLetter, "1.55");
    const std::string after = saved();
    // Everything ahead of the edited declaration must match the baseline, so line-height:1.5 still
    // has no space after its colon; only letter-spacing gains one.
    EXPECT_EQ(after.substr(0, after.find("letter-spacing")), before.substr(0, before.find("letter-spacing")));
    EXPECT_NE(after.find("letter-spacing: 1.55em}"), std::string::npos) << after;

    // Line height has no minus sign: a "-" typed there is refused.
    EXPECT_EQ(item(kLine).findWindowItem("Sign").getItemList(), (std::vector<std::string>{" ", " +"}));
    answerAlert(alert);
    type(kLine, "-");
    showPostedAlerts();
    EXPECT_EQ(alert, "Vellicor can't take \"-\" here because this value can't be negative.");
    type(kLine, "2");
    EXPECT_EQ(shown(kLine), " |2|  ");
    const std::string lined = saved();
    // Now that line-height itself is edited it gets the space, and the calc() beside it stays as
    // written.
    EXPECT_NE(lined.find("{line-height: 2;\r\ntext-indent: calc(1em + 2px);"), std::string::npos) << lined;
    choose(popup(kLine, "Unit"), "normal");
    EXPECT_FALSE(number(kLine).isVisible());
    EXPECT_NE(saved().find("{line-height: normal;\r\ntext-indent: calc(1em + 2px);"), std::string::npos);
}

TEST_F(TextLayoutPage, DirectionBidiWarningsAndInfoAndACommentClearsAndDisablesTheEditors)
{
    open("p {direction: ltr}\r\n\r\n/* note */", "NS4.0");
    clickTab("Text Layout");
    EXPECT_TRUE(item("CSS2 Direction Properties").isVisible());
    EXPECT_TRUE(item("CSS2 Direction Properties").isActive());
    EXPECT_EQ(combo(kDirection).currentText(), "ltr");
    // The page says "bidi" in its item names, but the property written to the sheet is
    // unicode-bidi, as checked below.
    EXPECT_EQ(item(kBidi).getItemList(),
              (std::vector<std::string>{"inherit", " ", "normal", "embed", "bidi-override"}));
    EXPECT_EQ(item(kAlign).getItemList(),
              (std::vector<std::string>{"inherit", " ", "left", "right", "center", "justify"}));
    // This asks only that a warning is visible exactly when it is active, not which properties
    // have one; the bidi warning is required separately further down.
    for (const std::string key : {"letter-spacing", "word-spacing", "line-height", "vertical-align", "text-align",
                                  "text-indent", "direction", "bidi"}) {
        EXPECT_EQ(item(key + " Warning").isVisible(), item(key + " Warning").isActive()) << key;
    }
    snapshot(window().widget(), "text layout page targeting NS4.0");

    platform::Window* explanation = clickForPalette("Text Alignment Info #3", "Property Explanation");
    // The pointer is used on the next lines, so a palette that didn't open has to end the test
    // here.
    ASSERT_TRUE(explanation);
    EXPECT_EQ(explanation->findWindowItem("Property").getValue(), "bidi");
    EXPECT_FALSE(explanation->findWindowItem("Explanation").getValue().empty());
    ASSERT_TRUE(item("bidi Warning").isVisible());
    platform::Window* warnings = clickForPalette("bidi Warning", "Browser Compatability");
    ASSERT_TRUE(warnings);
    EXPECT_EQ(warnings->findWindowItem("Compatability Aspect").getValue(), "bidi");

    choose(combo(kDirection), "rtl");
    choose(combo(kBidi), "embed");
    // The existing direction changes in place from ltr to rtl, and unicode-bidi, which the rule
    // lacked, is added after it.
    EXPECT_EQ(declaration(1), "{direction: rtl;\r\nunicode-bidi: embed}");

    // The second entry is the comment, which has no declarations to edit.
    clickLine(2);
    for (const std::string& editor : {kLine, kAlign, kVertical, kIndent, kLetter, kWord, kDirection, kBidi})
        EXPECT_FALSE(item(editor).isActive()) << editor;
    for (const std::string& editor : {kAlign, kDirection, kBidi})
        EXPECT_EQ(combo(editor).currentText(), " ") << editor;
    // With no value, vertical alignment rests on % where line height rests on px.
    EXPECT_EQ(shown(kVertical), " ||%");
    EXPECT_EQ(shown(kLine), " ||px");
    // The explanation stays available even though the editors are disabled.
    EXPECT_TRUE(item("Direction Info").isActive());
    snapshot(window().widget(), "text layout page for a comment");
    EXPECT_EQ(saved(), "p\r\n{direction: rtl;\r\nunicode-bidi: embed}\r\n\r\n/* note */");
}

} // namespace
} // namespace vellicor::test
