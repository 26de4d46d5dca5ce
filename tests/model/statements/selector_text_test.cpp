#include <gtest/gtest.h>

#include "model/statements/selector_text.h"

using namespace vellicor::statements;

namespace {

// findSign() walks the text's stretches of syntax without building the masked text; wherever it
// starts, it must find what a search of the masked text finds.
TEST(SelectorText, FindsASignWhereTheMaskedTextHasIt)
{
    const std::string_view texts[] = {
        "a[title~=\"x ~= y\"]~=b",
        "a\"\"~=b", // an empty string hides nothing
        "a''>b'>'>c",
        ".md\\:flex:hover", // an escaped sign
        ".\\31 0:x", // the blank that ends a hexadecimal escape
        "a[t=\"open > b", // a string left open runs to the end
        "a[t=\"cut\n>b\"]>c", // or to a line end
        "a\\", // a backslash that ends the text
        "\"\\\"\">x", // an escaped quote inside a string
        "",
    };
    const std::string_view signs[] = {"~=", ">", ":", "=", "\"", " "};
    for (const std::string_view text : texts) {
        const std::string masked = maskQuotedText(text);
        for (const std::string_view sign : signs)
            for (std::size_t from = 0; from <= text.size() + 1; ++from)
                EXPECT_EQ(findSign(text, sign, from), from > text.size() ? std::string::npos : masked.find(sign, from))
                    << "'" << text << "' '" << sign << "' from " << from;
    }
}

TEST(SelectorText, SplitsAtTheFirstSignThatIsSyntax)
{
    EXPECT_EQ(splitViewAtFirstSign("a[t=\":\"]:hover", ":"),
              (std::pair<std::string_view, std::string_view>{"a[t=\":\"]", "hover"}));
    EXPECT_EQ(splitViewAtFirstSign(".md\\:flex", ":"),
              (std::pair<std::string_view, std::string_view>{".md\\:flex", ""}));
    EXPECT_EQ(splitAtFirstSign("P.note.x", "."), (std::pair<std::string, std::string>{"P", "note.x"}));
}

} // namespace
