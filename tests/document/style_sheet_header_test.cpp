/*
 * Checks that the Vellicor header comment written in front of style sheet statements can be read
 * back, and that texts without one pass through whole. Texts are built by addVellicorComments or
 * spelled out as literals, folded by collapseStyleSheetWhitespace where they hold line breaks,
 * then split by readVellicorComments into browsers, window rectangle, byte order mark and
 * statements. Round trips run through reopenAndSave, which repeats that path and writes the result
 * again. The tests share only constants, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include "document/style_sheet_header.h"
#include "foundation/list_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "model/syntax/style_sheet_tokenizer.h"

using namespace vellicor::document;
using namespace vellicor::syntax;
using Texts = std::vector<std::string>;

namespace {

// The three bytes that encode U+FEFF in UTF-8; a std::string, so that it can be joined to literals
// with +.
const std::string bom = "\xEF\xBB\xBF";

// What opening a saved text and saving it again, without a window, gives: the text folded as
// reading folds it, its head read, its statements cut and joined again as the document joins them.
std::string reopenAndSave(const std::string& saved)
{
    const auto head = readVellicorComments(collapseStyleSheetWhitespace(saved));
    // Folding has reduced the blank lines between statements to single spaces, so the separator
    // must put them back for a saved text to compare equal.
    const auto statements = vellicor::foundation::listToString(extractStatementTexts(head.statementsText), "\r\n\r\n");
    // The mark is carried over but the window location is not: a text saved with its own rectangle
    // would come back with 0 0 451 409.
    return addVellicorComments(statements, head.targettedBrowsers, std::nullopt, head.byteOrderMark);
}

TEST(StyleSheetHeader, WritesTheHeaderCommentBeforeTheStatements)
{
    // Without a rectangle the default 0 0 451 409 is written. The empty browser list leaves two
    // spaces before the brace, and the blank line follows even when there are no statements.
    EXPECT_EQ(addVellicorComments("", {}, std::nullopt),
              "/* Created using Vellicor from Tindermoor  {0 0 451 409 } */\r\n\r\n");
    EXPECT_EQ(addVellicorComments("P {a: b}\r\n\r\nQ {c: d}", {"NS4.0", "IE4.0"}, Rectangle{2, 2, 512, 620}),
              "/* Created using Vellicor from Tindermoor NS4.0\r\n\r\nIE4.0 { 2 2 512 620 } */"
              "\r\n\r\nP {a: b}\r\n\r\nQ {c: d}");
}

TEST(StyleSheetHeader, ReadsBothHeaderFormsAfterFolding)
{
    const auto written = readVellicorComments(
        collapseStyleSheetWhitespace(addVellicorComments("P {a: b}", {"CSS1", "CSS2"}, Rectangle{-20, 40, 300, 500})));
    EXPECT_TRUE(written.hasHeader);
    EXPECT_EQ(written.targettedBrowsers, (Texts{"CSS1", "CSS2"}));
    EXPECT_EQ(written.windowLocation, (Rectangle{-20, 40, 300, 500}));
    EXPECT_EQ(written.statementsText, "P {a: b}");

    // The older form has no space inside the comment marks. This literal is already on one line,
    // so it is read without folding.
    const auto old = readVellicorComments("/*Created using Vellicor from Tindermoor CSS1 {0 0 451 409 }*/ P {a: b}");
    EXPECT_TRUE(old.hasHeader);
    EXPECT_EQ(old.targettedBrowsers, Texts{"CSS1"});
    EXPECT_EQ(old.windowLocation, (Rectangle{0, 0, 451, 409}));
    EXPECT_EQ(old.statementsText, "P {a: b}");
}

TEST(StyleSheetHeader, LeavesTextsWithoutAHeaderToTheStatements)
{
    // The last two never close their comment, the fourth despite its complete header wording.
    // Statements must equal the whole input, or saving would lose text.
    for (const std::string text : {"P {a: b}", "/* Created by hand */ P {a: b}", "/*Created using Vellicor",
                                   "/* Created using Vellicor from Tindermoor CSS1 {0 0 1 1} no end"}) {
        const auto head = readVellicorComments(text);
        EXPECT_FALSE(head.hasHeader) << text;
        EXPECT_FALSE(head.windowLocation) << text;
        EXPECT_EQ(head.statementsText, text);
    }
}

TEST(StyleSheetHeader, ATextThatIsNoRectangleGivesNoLocation)
{
    // Covers too few and too many numbers, letters, commas, a value beyond 32 bits, missing braces
    // and fractions. A bad rectangle costs only the location: the header is still recognised.
    for (const std::string rectangle : {"{1 2 3}", "{1 2 3 4 5}", "{a b c d}", "{1, 2, 3, 4}", "{99999999999 0 0 0}",
                                        "{1 2 3 4", "", "{}", "{1.5 2 3 4}"}) {
        EXPECT_FALSE(readRectangle(rectangle)) << rectangle;
        const auto head = readVellicorComments("/* Created using Vellicor from Tindermoor CSS2 " + rectangle +
                                               " */ P {a: b}");
        EXPECT_TRUE(head.hasHeader) << rectangle;
        EXPECT_FALSE(head.windowLocation) << rectangle;
    }
    EXPECT_EQ(readRectangle("{ +3 -4 5 6 }"), (Rectangle{3, -4, 5, 6}));
    EXPECT_EQ(readVellicorComments("/* Created using Vellicor from Tindermoor CSS2 */ P {a: b}").targettedBrowsers,
              Texts{"CSS2"});
}

TEST(StyleSheetHeader, KeepsTheByteOrderMarkAndRecognisesTheHeaderAfterIt)
{
    const std::string saved = addVellicorComments("P {a: b}", {"CSS2"}, std::nullopt, true);
    EXPECT_TRUE(saved.starts_with(bom + "/* Created using Vellicor"));
    const auto head = readVellicorComments(collapseStyleSheetWhitespace(saved));
    EXPECT_TRUE(head.byteOrderMark);
    EXPECT_TRUE(head.hasHeader);
    EXPECT_EQ(head.statementsText, "P {a: b}");
    EXPECT_EQ(reopenAndSave(saved), saved);

    // The mark is taken off and reported even when no header follows, so it never becomes part of
    // the first statement.
    const auto plain = readVellicorComments(bom + "P {a: b}");
    EXPECT_TRUE(plain.byteOrderMark);
    EXPECT_EQ(plain.statementsText, "P {a: b}");
}

TEST(StyleSheetHeader, AnAtCharsetRuleStaysFirstAndSavingAgainStacksNoHeader)
{
    // CSS honours @charset only at the very start of a sheet, so the header goes behind that rule.
    const std::string saved = addVellicorComments("@charset \"UTF-8\";\r\n\r\nP {a: b}", {"CSS2"}, std::nullopt);
    EXPECT_EQ(saved, "@charset \"UTF-8\";\r\n\r\n/* Created using Vellicor from Tindermoor CSS2 {0 0 451 409 } */"
                     "\r\n\r\nP {a: b}");
    const auto head = readVellicorComments(collapseStyleSheetWhitespace(saved));
    EXPECT_TRUE(head.hasHeader);
    // Reading lifts the header out from between the rule and the rest, which are left joined by
    // one space.
    EXPECT_EQ(head.statementsText, "@charset \"UTF-8\"; P {a: b}");
    EXPECT_EQ(reopenAndSave(saved), saved);
    // This input isn't in saved form, so the first pass may change its spacing; the second must
    // then change nothing.
    EXPECT_EQ(reopenAndSave(reopenAndSave(bom + "@charset \"UTF-8\";\n/* note */\nP { a: b }")),
              reopenAndSave(bom + "@charset \"UTF-8\";\n/* note */\nP { a: b }"));
}

TEST(StyleSheetHeader, AHeaderAfterWhiteSpaceIsStillTheHeader)
{
    const auto head = readVellicorComments(" /* Created using Vellicor from Tindermoor CSS1 {0 0 451 409 } */P {a: b}");
    EXPECT_TRUE(head.hasHeader);
    EXPECT_EQ(head.statementsText, "P {a: b}");
}

} // namespace
