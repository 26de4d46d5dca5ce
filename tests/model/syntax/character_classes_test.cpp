#include <gtest/gtest.h>

#include "model/syntax/character_classes.h"
#include "model/syntax/css_text_scanner.h"

using namespace vellicor::syntax;

namespace {

TEST(CharacterClasses, ClassEveryByteAsCssDoes)
{
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        EXPECT_EQ(isWhitespace(c), c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 20) << code;
        EXPECT_EQ(isLineEnd(static_cast<char>(c)), c == '\n' || c == '\r' || c == '\f') << code;
        EXPECT_EQ(isHexDigit(static_cast<char>(c)), digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) << code;
        EXPECT_EQ(isNameByte(c), letter || digit || c == '-' || c == '_' || c >= 0x80) << code;
        EXPECT_EQ(opensString(static_cast<char>(c)), c == '"' || c == '\'') << code;
    }
    EXPECT_EQ(closerOf('('), ')');
    EXPECT_EQ(closerOf('['), ']');
    EXPECT_EQ(closerOf('{'), '}');
    EXPECT_EQ(closerOf(')'), 0);
    EXPECT_TRUE(opensComment("a/*", 1));
    EXPECT_FALSE(opensComment("a/", 1));
    EXPECT_FALSE(opensComment("*/", 0));
}

// Where the scanners the readers once had apart disagreed, this is the answer that holds.
TEST(CharacterClasses, DecideWhereAnEscapeOrANameEnds)
{
    struct Escape {
        std::string_view text;
        std::size_t end;
    };
    const Escape escapes[] = {
        // A hexadecimal code takes the one white-space character after it, so '\31 0' is "10";
        // the value words once ended the escape after the "3".
        {"\\31 0", 4},
        {"\\31\r\n0", 5},
        {"\\31\f0", 4},
        {"\\1234567", 7},
        {"\\;x", 2},
        {"\\\"", 2},
        // A backslash before a line end escapes nothing; one at the end ends the text.
        {"\\\nx", 1},
        {"\\", 1},
    };
    for (const auto& c : escapes)
        EXPECT_EQ(escapeEnd(c.text, 0), c.end) << c.text;

    struct Name {
        std::string_view text;
        bool continues; // after "@media"
    };
    const Name names[] = {
        // The statement parser once took every backslash for part of a name, the one before a
        // line end too.
        {"@media\\\nscreen", false}, {"@media\\\fscreen", false}, {"@media\\,", true},
        {"@media\\", true},          {"@media-x", true},          {"@media\xc3\xa9", true},
        {"@media screen", false},    {"@media{", false},          {"@media", false},
    };
    for (const auto& c : names)
        EXPECT_EQ(continuesName(c.text, 6), c.continues) << c.text;
}

TEST(CssTextScanner, DecidesWhereAStringOrAGroupEnds)
{
    struct Case {
        std::string_view text;
        Extent extent;
    };
    // A quote opens a string, a bracket a group.
    const Case cases[] = {
        {"\"a b\" c", {5, true}},
        {"'a\"b' c", {5, true}},
        {"\"a\\\"b\"", {6, true}},
        // A line end ends a string left open, and is no part of it: the value words and the
        // selector masking once ran such a string on to the next quote.
        {"\"a\nb\"", {2, false}},
        {"\"a\fb\"", {2, false}},
        // An escaped line end continues the string, "\r\n" as one: the scan once ended the string
        // at the "\n" of an escaped "\r\n".
        {"\"a\\\r\nb\"", {7, true}},
        {"\"a\\\nb\"", {6, true}},
        {"\"open", {5, false}},
        {"(a) b", {3, true}},
        {"(a [b) c] d) e", {12, true}},
        {"(a \")\" /* ) */ b) c", {17, true}},
        // An unquoted url is opaque inside a group: its quote opens no string. The value words
        // once counted only round brackets and took that quote for a string to the end.
        {"(url(it's.png)) x", {15, true}},
        {"(a", {2, false}},
        {"(a]", {3, false}},
    };
    for (const auto& c : cases) {
        const Extent extent = opensString(c.text[0]) ? stringExtent(c.text, 0) : groupExtent(c.text, 0);
        EXPECT_EQ(extent.end, c.extent.end) << c.text;
        EXPECT_EQ(extent.closed, c.extent.closed) << c.text;
    }
    EXPECT_EQ(unquotedUrlExtent("url(it's.png) x", 0).end, 13u);
    EXPECT_FALSE(unquotedUrlExtent("url(a", 0).closed);
    EXPECT_EQ(unquotedUrlExtent("xurl(a)", 1).end, 1u);
    EXPECT_EQ(unquotedUrlExtent("url(\"a\")", 0).end, 0u);
    // A search for white space passes over the blank that ends a hexadecimal escape: the search
    // once stepped over the backslash and one byte only.
    EXPECT_EQ(findOutsideGroups("@x\\31 y z", 0, " "), 7u);
    EXPECT_EQ(findOutsideOpaque("\\31 a b", 0, " "), 5u);
}

} // namespace
