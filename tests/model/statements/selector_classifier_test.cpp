#include <gtest/gtest.h>

#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/selector_classifier.h"

using namespace vellicor::statements;

namespace {

struct Case {
    std::string text, className, printed;
};

void expectClassified(const Case& c)
{
    CssSelector receiver;
    const auto selector = receiver.classify(c.text);
    EXPECT_EQ(receiver.getTextualRepresentation(), c.text);
    EXPECT_EQ(receiver.className(), "CSS Selector");
    EXPECT_EQ(selector->className(), c.className) << "'" << c.text << "'";
    EXPECT_EQ(selector->getValue(), c.printed) << "'" << c.text << "'";
}

TEST(SelectorClassifier, TakesTheFirstCaseThatFits)
{
    const Case cases[] = {
        // No words: every element.
        {"", "CSS Basic Selector", "*"},
        {"   ", "CSS Basic Selector", "*"},
        // @page, before any sign is looked at.
        {"@page:left", "CSS At Page Selector", "@page:left"},
        {"@page cover:left", "CSS At Page Selector", "@page cover:left"},
        {"@PAGE", "CSS Basic Selector", "@PAGE"},
        // The one-word ladder: each step allows one more sign.
        {"  P  ", "CSS Basic Selector", "P"},
        {"H1,H2", "CSS Basic Selector", "H1,H2"},
        {"P.note", "CSS Class Selector", "P.note"},
        {"P#x", "CSS ID Selector", "P#x"},
        {"P.note#x", "CSS ID Selector", "P.note#x"},
        {"P.a#b", "CSS ID Selector", "P.a#b"},
        {"A[href]", "CSS Attribute Selector", "A[href]"},
        {"A[title=\"x\"]", "CSS Attribute Selector", "A[title=\"x\"]"},
        // One word with ":": the pseudo words, tried in their order on the lower-cased word.
        {"A:hover", "CSS Pseudo Class Selector", "A:hover"},
        {"a:LINK", "CSS Pseudo Class Selector", "a:LINK"},
        {"A:Hover", "CSS Pseudo Class Selector", "A:Hover"},
        {"a.visitedlink:first-line", "CSS Pseudo Class Selector", "a.visitedlink:first-line"},
        {"P:first-line", "CSS Pseudo Element Selector", "P:first-line"},
        {"P:before", "CSS Pseudo Element Selector", "P:before"},
        {"P:first-child", "CSS First Child Selector", "P:first-child"},
        {"P:lang(fr)", "CSS Language Pseudo Class Selector", "P:lang(fr)"},
        {"TD:row-odd", "CSS Row and Column Selector", "TD:row-odd"},
        {"TD:row[2%]", "CSS Row and Column Selector", "TD:row[2%]"},
        {"TD:COLUMN[3]", "CSS Row and Column Selector", "TD:COLUMN[3]"},
        // Several words or a comma.
        {"H1 , H2", "CSS Group Selector", "H1 , H2"},
        {"P:foo,Q", "CSS Group Selector", "P:foo,Q"},
        {"UL LI", "CSS Contextual Selector", "UL LI"},
        {"UL>LI A", "CSS Contextual Selector", "UL>LI A"},
        {"UL    >    LI", "CSS Child Selector", "UL>LI"},
        {"H1>B, H2", "CSS Child Selector", "H1>B, H2"},
        {"TD:row[2%+1]", "CSS Row and Column Selector", "TD:row[2%+1]"},
        {"H1 + H2", "CSS Adjacent Selector", "H1+H2"},
        {"A+B, C", "CSS Adjacent Selector", "A+B, C"},
        {"P:foo", "CSS Generic Selector", "P:foo"},
        // Blanks without meaning go; a blank before "[" is a descendant combinator and stays.
        {"A[title ~= x]", "CSS Attribute Selector", "A[title~=\"x\"]"},
        {"A[ href = x ]", "CSS Attribute Selector", "A[href=\"x\"]"},
        {"A [ href = x ]", "CSS Contextual Selector", "A [href=x]"},
        {".nav-list [class^=\"icon-\"]", "CSS Contextual Selector", ".nav-list [class^=\"icon-\"]"},
        {"A[href] B", "CSS Contextual Selector", "A[href] B"},
    };
    for (const auto& c : cases)
        expectClassified(c);
}

TEST(SelectorClassifier, RowAndColumnOnlyWhereTheNotationHoldsTheText)
{
    const Case cases[] = {
        // One word with "row" and "+" but no ":" is two classed elements side by side.
        {".row+.row", "CSS Adjacent Selector", ".row+.row"},
        {".row + .row", "CSS Adjacent Selector", ".row+.row"},
        {".column>.row", "CSS Child Selector", ".column>.row"},
        // Mentioning rows elsewhere makes no row selector.
        {".row:nth-child(2)", "CSS Generic Selector", ".row:nth-child(2)"},
        {".column:last-child", "CSS Generic Selector", ".column:last-child"},
        {"TD:row[2%+1]+P", "CSS Generic Selector", "TD:row[2%+1]+P"},
    };
    for (const auto& c : cases)
        expectClassified(c);
}

TEST(SelectorClassifier, KeepsWhatItsKindWouldPrintOtherwise)
{
    const Case cases[] = {
        // A kind that would select something else: the text is kept as it was read.
        {"li:not(:first-child)", "CSS Generic Selector", "li:not(:first-child)"},
        {".language:empty", "CSS Generic Selector", ".language:empty"},
        {"  li:not(:first-child)  ", "CSS Generic Selector", "li:not(:first-child)"},
        {"[title='x']", "CSS Generic Selector", "[title='x']"},
        {"A[title=]", "CSS Generic Selector", "A[title=]"},
        {"a[width=100]", "CSS Generic Selector", "a[width=100]"},
        {"a[title=x][lang=en]", "CSS Generic Selector", "a[title=x][lang=en]"},
        {"@page:left a b", "CSS Generic Selector", "@page:left a b"},
        {"@page:left cover", "CSS Generic Selector", "@page:left cover"},
        {"@page :left", "CSS Generic Selector", "@page :left"},
        // Kinds that print these back as they were stay.
        {"a::before", "CSS Pseudo Element Selector", "a::before"},
        {"input[type=\"text\"]:focus", "CSS Pseudo Class Selector", "input[type=\"text\"]:focus"},
        {"*:hover > a", "CSS Child Selector", "*:hover>a"},
        {"a[href^=http]", "CSS Attribute Selector", "a[href^=\"http\"]"},
        {"A[title=\"\"]", "CSS Attribute Selector", "A[title=\"\"]"},
        {".md\\:flex", "CSS Class Selector", ".md\\:flex"},
        // The blank that ends a hexadecimal escape is part of the name, not a combinator.
        {".\\31 0", "CSS Class Selector", ".\\31 0"},
        {".\\31  .a", "CSS Contextual Selector", ".\\31  .a"},
        // Joined, these are as long as the trimmed text, and are not it.
        {"a >\\31 ", "CSS Child Selector", "a>\\31 "},
        {"a >\\31 ,b", "CSS Child Selector", "a>\\31 ,b"},
        {".hover\\:bg:hover", "CSS Pseudo Class Selector", ".hover\\:bg:hover"},
    };
    for (const auto& c : cases)
        expectClassified(c);
}

TEST(SelectorClassifier, LeavesQuotedTextAlone)
{
    const Case cases[] = {
        {"a[title=\"x > y\"]", "CSS Attribute Selector", "a[title=\"x > y\"]"},
        {"a[title = \"x  +  y\"]", "CSS Attribute Selector", "a[title=\"x  +  y\"]"},
        {"a[title=\"a, b\"]", "CSS Attribute Selector", "a[title=\"a, b\"]"},
        {"a[title=\"x:hover\"]", "CSS Attribute Selector", "a[title=\"x:hover\"]"},
        {"a[href=\"#top\"] b", "CSS Contextual Selector", "a[href=\"#top\"] b"},
        {"[title='x > y']", "CSS Generic Selector", "[title='x > y']"},
    };
    for (const auto& c : cases)
        expectClassified(c);
}

TEST(SelectorClassifier, NormalisesBlanksBesideSigns)
{
    const std::pair<std::string, std::string> cases[] = {
        {"UL    >    LI", "UL>LI"},
        {"H1 + H2", "H1+H2"},
        {"A[ title ~ = x ]", "A[title~=x]"},
        {"A [href]", "A [href]"},
        {"P , Q", "P , Q"},
        {"a:hover  b", "a:hover  b"},
        {"a[t=\" > \"] > b", "a[t=\" > \"]>b"},
        {"a\\ >b", "a\\ >b"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(normaliseSelectorText(text), expected) << text;
    EXPECT_EQ(selectorWords("  a[t=\"x y\"]   b "), (std::vector<std::string>{"a[t=\"x y\"]", "b"}));
}

} // namespace
