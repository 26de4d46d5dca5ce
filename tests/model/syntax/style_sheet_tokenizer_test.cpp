/*
 * Pins down where CSS text is cut into statements and what each cutter hands back. The table tests
 * feed small style sheets to a tokenizer through expectCuts, which compares the pieces and then
 * glues them together again, so blanks between statements must survive inside the pieces. The
 * extract functions are checked apart because they trim pieces and drop empty ones. A framework
 * style sheet read from disk then tests the same cutting on longer text, both as written and after
 * white space is folded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "model/syntax/style_sheet_tokenizer.h"

using namespace vellicor::syntax;
using Texts = std::vector<std::string>;

namespace {

// The expected list includes the empty text that follows a last statement which was ended: "P {a:
// b}" gives two entries, the rule and "". Leaving it out of a new case makes the comparison fail.
struct Case {
    std::string input;
    Texts expected;
};

std::string joined(const Texts& pieces) { return vellicor::foundation::listToString(pieces, ""); }

// Binary mode keeps the line ends as they are on disk, which matters because the caller splits at
// "\n\n" and compares bytes. A file that cannot be opened yields an empty string rather than an
// error, so the caller has to check for that.
std::string readFixture(const std::string& name)
{
    std::ifstream in(std::string(VELLICOR_FIXTURES) + "/document/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the tokenizer as a function pointer, so the same kind of table serves both the ordinary
// and the CSS1 cutter. It suits only functions that keep every byte; one that trims or drops text
// would fail the second check.
void expectCuts(const std::vector<Case>& cases, Texts (*tokenize)(std::string_view))
{
    for (const auto& c : cases) {
        const auto pieces = tokenize(c.input);
        EXPECT_EQ(pieces, c.expected) << c.input;
        // Guards against lost or doubled bytes separately from the cut positions. It also catches
        // a mistyped table row whose expected pieces do not add up to its input.
        EXPECT_EQ(joined(pieces), c.input);
    }
}

// Blanks before a statement belong to that statement's piece, never to the one before: "P {a: b} Q
// {c: d}" is cut right after the first "}", so the second piece starts with a space.
TEST(StyleSheetTokenizer, CutsTheClassicStatements)
{
    expectCuts(
        {
            {"", {""}},
            {"P {a: b}", {"P {a: b}", ""}},
            {"P {a: b} Q {c: d}", {"P {a: b}", " Q {c: d}", ""}},
            {"/* x */ P {a: b}", {"/* x */", " P {a: b}", ""}},
            {"/* } */ P {a: b}", {"/* } */", " P {a: b}", ""}},
            {"P {a: b /* x */}", {"P {a: b /* x */}", ""}},
            {"/* x */ @import url(a.css);", {"/* x */", " @import url(a.css);", ""}},
            {"/* a */ /* b */", {"/* a */", " /* b */", ""}},
            {"@import url(a.css); P {a: b}", {"@import url(a.css);", " P {a: b}", ""}},
            {"@media print { P {a: b} } R {c: d}", {"@media print { P {a: b} }", " R {c: d}", ""}},
            {"@media print { P {a: b} Q {c: d} } R {e: f}", {"@media print { P {a: b} Q {c: d} }", " R {e: f}", ""}},
            {"@page:left {margin: 1in}P {a: b}", {"@page:left {margin: 1in}", "P {a: b}", ""}},
            {"@font-face {src: url(a.ttf)} P {a: b}", {"@font-face {src: url(a.ttf)}", " P {a: b}", ""}},
            {"<!-- P {a: b} -->", {"<!--", " P {a: b}", " -->", ""}},
            // A stray "}" is part of the next rule's selector, as a browser reads it.
            {"P {a: b} } Q {c: d}", {"P {a: b}", " } Q {c: d}", ""}},
            {"P {a: b} }", {"P {a: b}", " }"}},
            // What nothing ends is the last piece, and no empty text follows it.
            {"P {a: b", {"P {a: b"}},
            {"P {a: b} xyz", {"P {a: b}", " xyz"}},
            {"P {a: b}  ", {"P {a: b}", "  "}},
            // An @rule or a comment left open takes the rest, as a statement.
            {"@import url(a.css)", {"@import url(a.css)", ""}},
            {"/* open", {"/* open", ""}},
            {"@media print { P {a: b}", {"@media print { P {a: b}", ""}},
        },
        tokenizeStyleSheet);
}

// A brace, semicolon or comment opener counts only outside these spans. In the voice-family row
// the escaped quotes do not close the string, so the "}" between them is text and the rule runs on
// to the brace after "inherit".
TEST(StyleSheetTokenizer, StringsCommentsAndUrlsAreOpaque)
{
    expectCuts(
        {
            {R"(P {content: "}"} Q {a: b})", {R"(P {content: "}"})", " Q {a: b}", ""}},
            {R"(P {content: '{;@media'} Q {a: b})", {R"(P {content: '{;@media'})", " Q {a: b}", ""}},
            {R"(P {content: "/*"} Q {a: b})", {R"(P {content: "/*"})", " Q {a: b}", ""}},
            {R"(P {voice-family: "\"}\""; voice-family: inherit} Q {a: b})",
             {R"(P {voice-family: "\"}\""; voice-family: inherit})", " Q {a: b}", ""}},
            {"P {a: b /* } */ c: d} Q {a: b}", {"P {a: b /* } */ c: d}", " Q {a: b}", ""}},
            {"P {background: url(a}b.png)} Q {a: b}", {"P {background: url(a}b.png)}", " Q {a: b}", ""}},
            {"@import url(a;b.css); P {a: b}", {"@import url(a;b.css);", " P {a: b}", ""}},
            {"@import \"a;b.css\"; P {a: b}", {"@import \"a;b.css\";", " P {a: b}", ""}},
            {"a[title=\"}{\"] {a: b} Q {c: d}", {"a[title=\"}{\"] {a: b}", " Q {c: d}", ""}},
            {".a\\{b {a: b} Q {c: d}", {".a\\{b {a: b}", " Q {c: d}", ""}},
            // A string ends at a line end, as it does in a browser.
            {"P {content: \"open\n} Q {a: b}", {"P {content: \"open\n}", " Q {a: b}", ""}},
        },
        tokenizeStyleSheet);
}

TEST(StyleSheetTokenizer, OnlyAStatementsStartOpensAnAtRuleOrAComment)
{
    expectCuts(
        {
            {"P {background: url(a@2x.png)} Q {a: b}", {"P {background: url(a@2x.png)}", " Q {a: b}", ""}},
            {"P {x: y@z; a: b} Q {c: d}", {"P {x: y@z; a: b}", " Q {c: d}", ""}},
            {"nav /* menu */ a {a: b} Q {c: d}", {"nav /* menu */ a {a: b}", " Q {c: d}", ""}},
            {"P {a: b --> c} Q {c: d}", {"P {a: b --> c}", " Q {c: d}", ""}},
        },
        tokenizeStyleSheet);
}

// A ";" ends an @rule only while no block is open, which is how "@layer a, b;" and "@layer b { ...
// }" can share a keyword. Inside "@page { margin: 1in; @top-center { ... } }" the depth goes from
// 1 to 2 and back, and the piece ends when it returns to 0.
TEST(StyleSheetTokenizer, BlocksNestAndAtRulesEndWhereTheirKindEnds)
{
    expectCuts(
        {
            {"@media screen { @supports (display: grid) { .g {a: b} } .n {c: d} } Q {e: f}",
             {"@media screen { @supports (display: grid) { .g {a: b} } .n {c: d} }", " Q {e: f}", ""}},
            {"@keyframes k { from { a: b; } to { a: c; } } Q {e: f}",
             {"@keyframes k { from { a: b; } to { a: c; } }", " Q {e: f}", ""}},
            {"@-moz-document url-prefix() { .x {a: b} } Q {e: f}",
             {"@-moz-document url-prefix() { .x {a: b} }", " Q {e: f}", ""}},
            {"@layer a, b; @layer b { .x {a: b} }", {"@layer a, b;", " @layer b { .x {a: b} }", ""}},
            {"@page { margin: 1in; @top-center { content: \"x\" } } Q {e: f}",
             {"@page { margin: 1in; @top-center { content: \"x\" } }", " Q {e: f}", ""}},
            {"@charset \"UTF-8\";@import url(a.css);P {a: b}",
             {"@charset \"UTF-8\";", "@import url(a.css);", "P {a: b}", ""}},
            // A block @rule written wrongly ends at its ";", as a browser ends it.
            {"@media print; P {a: b}", {"@media print;", " P {a: b}", ""}},
            {".a { .b { c: d } } Q {e: f}", {".a { .b { c: d } }", " Q {e: f}", ""}},
        },
        tokenizeStyleSheet);
}

// The contents of a block can be passed back to the same extractor to get its nested statements.
// The "}" in the string and the one in the comment would each cause a wrong cut if they were
// counted.
TEST(StyleSheetTokenizer, TheInsideOfAnAtMediaBlockCutsLikeAStyleSheet)
{
    const std::string inside = " .nav { display: flex; } @supports (display: grid) { .g { a: \"}\" } } /* } */ ";
    EXPECT_EQ(extractStatementTexts(inside),
              (Texts{".nav { display: flex; }", "@supports (display: grid) { .g { a: \"}\" } }", "/* } */"}));
}

// Here the first ";" or "}" ends @page, @media and @font-face, even inside a block. "@media print
// { P {a: b;} }" thus breaks after "b;", and each remaining "}" closes a piece of its own, which
// is why an empty text follows the last one. The @keyframes row shows that this does not apply to
// every @rule: its braces are still matched.
TEST(StyleSheetTokenizer, PastedTextCutsAsCss1Did)
{
    expectCuts(
        {
            {"@page {margin: 1in; padding: 0}", {"@page {margin: 1in;", " padding: 0}", ""}},
            {"@media print { P {a: b;} }", {"@media print { P {a: b;", "}", " }", ""}},
            {"@font-face {font-family: x; src: url(a.ttf)}", {"@font-face {font-family: x;", " src: url(a.ttf)}", ""}},
            {"P {a: b} /* } */ @import url(a;b.css); Q {c: \"}\"}",
             {"P {a: b}", " /* } */", " @import url(a;b.css);", " Q {c: \"}\"}", ""}},
            {"@keyframes k { from { a: b; } } Q {e: f}", {"@keyframes k { from { a: b; } }", " Q {e: f}", ""}},
        },
        tokenizeCss1StyleSheet);
    // The extra parentheses around Texts keep the preprocessor from taking the commas in the
    // braces as macro argument separators.
    EXPECT_EQ(extractCss1StatementTexts("\r\n@page {margin: 1in; padding: 0}\r\n"),
              (Texts{"@page {margin: 1in;", "padding: 0}"}));
}

TEST(StyleSheetTokenizer, ExtractingTrimsEachStatementAndDropsEmptyTexts)
{
    EXPECT_EQ(extractStatementTexts("   "), Texts{});
    EXPECT_EQ(extractStatementTexts(""), Texts{});
    EXPECT_EQ(extractStatementTexts(" P {a: b}\r\n Q {c: d} \t"), (Texts{"P {a: b}", "Q {c: d}"}));
    EXPECT_EQ(extractStatementTexts("P {a: b} xyz "), (Texts{"P {a: b}", "xyz"}));
    // A form feed is white space too: the statement after it still begins as it does.
    EXPECT_EQ(extractStatementTexts("P {a: b} \f @import url(a.css); \f /* x */ \f"),
              (Texts{"P {a: b}", "@import url(a.css);", "/* x */"}));
}

// The fixture is written in the manner of current frameworks, one statement per paragraph: the
// cutting must find exactly those paragraphs, in the file as it stands and once folded.
TEST(StyleSheetTokenizer, KeepsEveryStatementOfAFrameworkStyleSheetWhole)
{
    const std::string text = readFixture("framework_style.css");
    // Stops here because a missing fixture reads as empty text, which would say nothing about the
    // cutting.
    ASSERT_FALSE(text.empty());
    Texts paragraphs;
    Texts foldedParagraphs;
    // A blank line is the only separator, so a statement in the fixture must not contain one, and
    // two statements must not share a paragraph.
    for (const auto& paragraph : vellicor::foundation::stringToList(text, "\n\n")) {
        paragraphs.push_back(vellicor::foundation::stripTrailingWhitespace(paragraph));
        // Each paragraph is folded alone, yet must equal the statement cut from the folded whole.
        // Folding closes whatever a text leaves open, so this holds only if each paragraph is
        // complete in itself.
        foldedParagraphs.push_back(vellicor::foundation::stripTrailingWhitespace(
            vellicor::foundation::stripLeadingWhitespace(collapseStyleSheetWhitespace(paragraph))));
    }
    EXPECT_EQ(extractStatementTexts(text), paragraphs);
    EXPECT_EQ(extractStatementTexts(collapseStyleSheetWhitespace(text)), foldedParagraphs);
    EXPECT_EQ(joined(tokenizeStyleSheet(text)), text);
}

TEST(StyleSheetTokenizer, ExtractsTheBraceBlocksOfARule)
{
    const std::vector<Case> cases = {
        {"", {""}},
        {"P\r\n{color: red}", {"{color: red}", ""}},
        {"P {a: b} Q {c: d}", {"{a: b}", "{c: d}", ""}},
        {"color: red", {"color: red"}},
        {"P {a: b} xyz", {"{a: b}", " xyz"}},
        {"P {a: b", {"P {a: b"}},
        {"P {a: b} Q {c: d", {"{a: b}", " Q {c: d"}},
        {"P {content: \"}\"; a: b /* } */}", {"{content: \"}\"; a: b /* } */}", ""}},
        {"a[title=\"{\"] {a: b}", {"{a: b}", ""}},
    };
    // Does not use expectCuts, because selectors before a closed block are dropped and the pieces
    // no longer add up to the input. An unfinished rule keeps its selector: "P {a: b} Q {c: d"
    // gives "{a: b}" and then " Q {c: d".
    for (const auto& c : cases)
        EXPECT_EQ(extractAllPropertiesOnly(c.input), c.expected) << c.input;
}

// Zero means not found, so a result must be reduced by one before it is used as an index: "{" sits
// at index 2 of "P {a: b}" and is reported as 3. Letter case has to match.
TEST(StyleSheetTokenizer, FindsTokensByOneBasedPosition)
{
    EXPECT_EQ(findNextToken("P {a: b}", "{"), 3u);
    EXPECT_EQ(findNextToken("P {a: b}", "P"), 1u);
    EXPECT_EQ(findNextToken("P {a: b}", "@"), 0u);
    EXPECT_EQ(findNextToken("@MEDIA", "@media"), 0u);
}

} // namespace
