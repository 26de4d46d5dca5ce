/*
 * Pins down how text is split at a separator and joined again, and how the list templates join,
 * flatten and test values. The templates run on V, a variant of a number and a list, which gives
 * them isList(), asList() and construction from a vector. The tests share no state.
 */
#include <gtest/gtest.h>

#include <variant>

#include "foundation/list_routines.h"

using namespace vellicor::foundation;

namespace {

using Pieces = std::vector<std::string>;

TEST(ListRoutines, SplitKeepsEveryPiece)
{
    struct Case {
        std::string text, separator;
        Pieces expected;
    };
    // Two separators give three pieces, so "a,,b" keeps the empty one in the middle, and an empty
    // text gives one empty piece rather than none. Blanks stay part of their piece.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}}, {"a,", ",", {"a", ""}},
        {",a", ",", {"", "a"}},        {"", ",", {""}},
        {"a , b", ",", {"a ", " b"}},  {"x, y,z", ", ", {"x", "y,z"}},
        {"a  b", " ", {"a", "", "b"}}, {"UL>LI", ">", {"UL", "LI"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stringToList(c.text, c.separator), c.expected) << c.text;
    EXPECT_EQ(listToString({"a", "b", "c"}, "/"), "a/b/c");
    EXPECT_EQ(listToString({}, "/"), "");
}

// A small dynamic value: a number or a list of values.
struct V {
    std::variant<int, std::vector<V>> v;
    // Left implicit, so that list({1, 2}) can turn its numbers into values.
    V(int i) : v(i) { }
    V(std::vector<V> items) : v(std::move(items)) { }
    bool isList() const { return std::holds_alternative<std::vector<V>>(v); }
    const std::vector<V>& asList() const { return std::get<std::vector<V>>(v); }
    bool operator==(const V& o) const { return v == o.v; }
};

std::vector<V> list(std::initializer_list<V> items) { return std::vector<V>(items); }

TEST(ListRoutines, JoinFlattenAndNonEmpty)
{
    EXPECT_EQ(joinItems(V(1), V(2)), list({1, 2}));
    EXPECT_EQ(joinItems(V(list({})), V(3)), list({3}));
    EXPECT_EQ(joinItems(V(list({1, 2})), V(list({3}))), list({1, 2, 3}));
    EXPECT_EQ(joinItems(V(0), V(list({1, 2}))), list({0, 1, 2}));

    V nested(list({1, V(list({2, 3})), V(list({V(list({4}))}))}));
    EXPECT_EQ(flattenList(nested), V(list({1, 2, 3, 4})));
    // An empty inner list adds nothing to the result, and a value that is no list comes back as it
    // is.
    EXPECT_EQ(flattenList(V(list({V(list({})), 1}))), V(list({1})));
    EXPECT_EQ(flattenList(V(7)), V(7));
    EXPECT_EQ(flattenList(V(list({}))), V(list({})));

    EXPECT_TRUE(isNonEmptyList(V(list({1}))));
    EXPECT_FALSE(isNonEmptyList(V(list({}))));
    EXPECT_FALSE(isNonEmptyList(V(1)));
}

} // namespace
