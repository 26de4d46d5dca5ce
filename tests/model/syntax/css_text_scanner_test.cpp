#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"

using namespace vellicor::syntax;

namespace {

TEST(StyleSheetFolding, FoldsWhiteSpaceButLeavesQuotedStringsAsTheyAre)
{
    struct Case {
        std::string input, expected;
    };
    const Case cases[] = {
        {"P {\r\n\tcolor :  red;\r\n}\r\n", "P { color : red; } "},
        {"P { content: \"a  b\" }", "P { content: \"a  b\" }"},
        {"P { content: 'a\t\tb'  }", "P { content: 'a\t\tb' }"},
        {"P { content: \"say \\\"hi  there\\\"\"  }", "P { content: \"say \\\"hi  there\\\"\" }"},
        {"P { font-family: \"Segoe  UI\",\r\n  sans-serif }", "P { font-family: \"Segoe  UI\", sans-serif }"},
        // A quote inside a comment or an unquoted url opens no string.
        {"/* don't  fold  me wrong */ P { content: \"a  b\" }", "/* don't fold me wrong */ P { content: \"a  b\" }"},
        {"P { background: url(it's.png)   } Q { content: \"x  y\" }",
         "P { background: url(it's.png) } Q { content: \"x  y\" }"},
        // The blank that ends a hexadecimal escape is part of the escape, apart from what follows.
        {".\\31 0 { }", ".\\31 0 { }"},
        {".\\31  \r\n .a { }", ".\\31  .a { }"},
        {".a\\\tb  { }", ".a\\\tb { }"},
        // The line end that cuts an unterminated string off stays, so the string still ends there.
        {"P { content: \"open\r\n  } Q { a: b }", "P { content: \"open\r\n } Q { a: b }"},
        {"P { content: \"open\f  } Q { a: b }", "P { content: \"open\f } Q { a: b }"},
        // Form feed is white space, as everywhere else a style sheet is read.
        {"P\f{\f\fa: b\f}", "P { a: b }"},
        // A backslash before a line end escapes nothing: as a blank, the line end would be an
        // escaped blank inside a name.
        {".a\\\nb { }", ".a\\\nb { }"},
        {".a\\\r\n  b { }", ".a\\\r\n b { }"},
        // A closed string keeps no line end after it.
        {"''\r\n{}", "'' {}"},
        // Neither does a backslash before a line end escape a blank made of it.
        {"A\\\r\n{}", "A\\\r\n{}"},
        {"A\\\n  {}", "A\\\n {}"},
        // What the end leaves open ends there: a string with its quote (a backslash before the
        // end escapes nothing), a comment with its "*/", a url with its ")", each block with its
        // "}".
        {"P { content: \"abc", "P { content: \"abc\"}"},
        {"P { content: 'abc\\", "P { content: 'abc'}"},
        {"P { content: \"abc\\\\", "P { content: \"abc\\\\\"}"},
        {"url(", "url()"},
        {"P { background: url(a\\", "P { background: url(a)}"},
        {"@media print { P { a: b", "@media print { P { a: b}}"},
        {"P {} } {", "P {} } {}"},
        {"P { a: b\\", "P { a: b\\\n}"},
        {"\"", "\"\""},
        {"Q/* open", "Q/* open*/"},
        {"/*/", "/*/*/"},
        {"/**/", "/**/"},
        {"", ""},
        {"\r\n\r\n", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(collapseStyleSheetWhitespace(c.input), c.expected) << c.input;
}

// Folding counts the blocks it passes, which reading asks memory for: a "{" in a string, a
// comment, a url or an escape opens none.
TEST(StyleSheetFolding, CountsTheBlocksTheTextOpens)
{
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"P {} Q {a: b} @media print { R {} }", 4},
        {"/* { { */ P { content: \"{\" } Q { background: url({) } .\\{ {}", 3},
        {"P { content: '{", 1},
        {"} } P {", 1},
    };
    for (const auto& [text, blocks] : cases) {
        std::size_t counted = 99;
        EXPECT_EQ(collapseStyleSheetWhitespace(text, counted), collapseStyleSheetWhitespace(text)) << text;
        EXPECT_EQ(counted, blocks) << text;
    }
}

} // namespace

namespace {

TEST(CssTextScanner, SplitsOnlyAtSeparatorsOutsideStringsCommentsAndBrackets)
{
    using Pieces = std::vector<std::string_view>;
    struct Case {
        std::string_view text;
        Pieces pieces;
    };
    const Case cases[] = {
        {"", {""}},
        {"a;b;", {"a", "b", ""}},
        {"a: url(x;y); b: \"c;d\"; e: 'f;g'", {"a: url(x;y)", " b: \"c;d\"", " e: 'f;g'"}},
        {"a: f(x; y) [p;q] {r; s}; t", {"a: f(x; y) [p;q] {r; s}", " t"}},
        {"a /* ; */; b\\;c", {"a /* ; */", " b\\;c"}},
        // A bracket left open runs to the end; a closing bracket without its opening one closes
        // nothing.
        {"a: calc(1px; b: 2", {"a: calc(1px; b: 2"}},
        {"a: 1); b: 2]; c", {"a: 1)", " b: 2]", " c"}},
        {"a: (1]; b)", {"a: (1]; b)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitOutsideGroups(c.text, ';'), c.pieces) << c.text;

    EXPECT_EQ(findOutsideGroups("a(b{c}) {d", 0, "{"), 8u);
    EXPECT_EQ(findOutsideGroups("x {", 0, "{"), 2u);
    EXPECT_EQ(findOutsideGroups("\"{\" /* { */", 0, "{"), std::string_view::npos);
}

// What a text leaves open is told from the text as it was typed: its end, not a closer, ends a
// string, comment, url or bracket; an escaped closer closes nothing.
TEST(CssTextScanner, TellsWhatATextLeavesOpenWhereItEnds)
{
    const std::pair<std::string_view, bool> cases[] = {
        {"", false},
        {"{color: red}", false},
        {"{content: \"x\"}", false},
        {"/* note */", false},
        {"{background: url(a.png)}", false},
        {"{width: calc(50% - (1em))} [title]", false},
        {"{color: red\\\\}", false},
        // A line end ends a string where a browser ends it; a closer without its opener closes nothing.
        {"{content: \"x\n}", false},
        {"a) b] c}", false},
        {"{content: \"x\\\"}", true},
        {"{color: red\\}", true},
        {"{margin: 1in\\}", true},
        {"{background: url(a.png}", true},
        {"url(a.png", true},
        {"url(\"a.png)", true},
        {"/* open", true},
        {"/* a */ /* b *", true},
        {"@import \"a.css", true},
        {"'x", true},
        {"{color: red", true},
        {"{width: calc(50% - 1em}", true},
        {"a[title", true},
        {"{ {}", true},
    };
    for (const auto& [text, open] : cases)
        EXPECT_EQ(leavesOpen(text), open) << text;
}

// Grown a piece at a time, a text is said to end inside a string exactly where a look from its
// start says so, wherever a piece ends: inside a string, comment, escape or url, or just before
// the byte that decides whether one starts or ends.
TEST(CssTextScanner, AGrowingTextEndsInsideAStringWhereALookFromItsStartSaysSo)
{
    const auto grownAgrees = [](std::string_view text, const std::vector<std::size_t>& ends) {
        std::size_t settled = 0;
        for (const std::size_t end : ends) {
            const std::string_view grown = text.substr(0, end);
            ASSERT_EQ(endsInsideStringFrom(grown, settled), endsInsideString(grown)) << '[' << grown << ']';
            ASSERT_LE(settled, grown.size());
        }
    };
    const std::string_view texts[] = {
        "a \"b\n; c \"d\" e; 'f\r\n; g",
        "\"q\" r; \"q\" r; \"s\\\nt\" u; \"v\\\r\nw; x",
        "a \\\n; b \\31  c; \\\"; d\\'; e \\",
        "/* \" */ x \"/* y; */ \" /* ' */ z '",
        "url(a\"b) u url( \"c\") url(d\\) e) URL(f; u\"r\" uu(\"x\") <!--url(\"y)\"",
    };
    for (const std::string_view text : texts) {
        std::vector<std::size_t> everyByte(text.size());
        std::iota(everyByte.begin(), everyByte.end(), std::size_t(1));
        grownAgrees(text, everyByte);
    }
    // Texts of the bytes that start and end what a string may hide in, grown by pieces of many
    // lengths.
    std::mt19937 random(41);
    constexpr std::string_view bytes = "\"'\\/*()url \n\r;a1";
    for (int n = 0; n < 3000; ++n) {
        std::string text(std::uniform_int_distribution<std::size_t>(1, 60)(random), ' ');
        for (char& c : text)
            c = bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)];
        std::vector<std::size_t> ends;
        for (std::size_t end = 0; end < text.size();)
            ends.push_back(end = std::min(text.size(), end + std::uniform_int_distribution<std::size_t>(1, 8)(random)));
        grownAgrees(text, ends);
    }
}

// A text of many pieces is looked at about once in all, not once from its start for every piece
// added.
TEST(CssTextScanner, AGrowingTextIsLookedAtAboutOnce)
{
    for (const std::string_view piece : {"color red;", "\"q\" r;", "/* \"c\" */", "a { \"b\" }", "u\\31 "}) {
        std::string text;
        std::size_t settled = 0;
        std::size_t lookedAt = 0;
        for (int n = 0; n < 10000; ++n) {
            text += ' ';
            text += piece;
            lookedAt += text.size() - settled;
            endsInsideStringFrom(text, settled);
        }
        EXPECT_LT(lookedAt, 3 * text.size()) << piece;
    }
}

TEST(CssStrings, AStringSaysWhatItsEscapesMean)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\"a\\\"b\"", "a\"b"},
        {"'a\\'b'", "a'b"},
        {"'say \"hi\"'", "say \"hi\""},
        {"\"back\\\\slash\"", "back\\slash"},
        // A hex code ends at six digits or at the one blank after it; the next blank is text.
        {"\"one\\A two\"", "one\ntwo"},
        {"\"\\A  lead\"", "\n lead"},
        {"\"\\201C quoted\\201D\"", "\xE2\x80\x9C"
                                    "quoted\xE2\x80\x9D"},
        {"\"\\00004142\"", "A42"},
        {"\"\\1F600!\"", "\xF0\x9F\x98\x80!"},
        {"\"\\0 \\D800 \\110000 \"", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        // A backslash before a line end continues the string; before any other character it is
        // that character.
        {"\"a\\\r\nb\\\nc\"", "abc"},
        {"\"\\*\\g\"", "*g"},
        {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},
        {"\"\\41 B\\42\"", "ABB"},
        {"\"\\e9 t\\E9\"", "\xC3\xA9t\xC3\xA9"},
        // An unescaped line end or the end of the text ends an unfinished string.
        {"\"a\nb\"", "a"},
        {"\"open", "open"},
        {"\"ends in\\", "ends in"},
        {"\"a\" b", "a"},
        {"\"\"", ""},
        {"plain", "plain"},
    };
    for (const auto& [written, said] : cases)
        EXPECT_EQ(stringValue(written), said) << written;
    EXPECT_EQ(stringContentValue("a\"b\\\"c"), "a\"b\"c") << "a quote inside is a character";
}

TEST(CssStrings, WhatIsWrittenAsAStringReadsBackAsItWas)
{
    const std::string typed[] = {
        "say \"hi\" \\ there",
        "\nB after a break",
        "one\nAnd",
        "a\fb",
        "caf\xC3\xA9 ***",
        "'",
        "\"",
        "",
        "a b  c",
        "C:\\dir\\",
        "\\A",
        "\xC2\xAB \xC2\xBB \xE2\x80\x9C \xE2\x80\x9D",
        "/* * */",
    };
    for (const std::string& text : typed)
        EXPECT_EQ(stringValue(vellicor::foundation::cssStringOf(text)), text) << text;
}

} // namespace
