#include <gtest/gtest.h>

#include "document/css_text_scanner.h"

using namespace vellicor::document;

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
        {"", ""},
        {"\r\n\r\n", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(collapseStyleSheetWhitespace(c.input), c.expected) << c.input;
}

} // namespace
