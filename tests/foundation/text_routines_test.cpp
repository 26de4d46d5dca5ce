/*
 * Covers the small text helpers: white space, replacing, CSS strings, character codes, class names
 * and memory blocks. Most tests walk a table of inputs and expected results, and print the input
 * of a row that fails. The helpers for CSS strings come in two kinds: enquoteString() accepts text
 * that may already be quoted, while cssStringOf() takes its input as plain text and
 * readCssString() undoes it. The tests leave no state behind for one another.
 */
#include <gtest/gtest.h>

#include "foundation/kel_object.h"
#include "foundation/text_routines.h"

using namespace vellicor::foundation;

namespace {

struct Case {
    std::string input;
    std::string expected;
};

TEST(TextRoutines, StripsOnlyTheFiveWhiteSpaceCharacters)
{
    EXPECT_EQ(stripLeadingWhitespace("\t\r\n x "), "x ");
    EXPECT_EQ(stripTrailingWhitespace(" x \x14\t"), " x");
    EXPECT_EQ(stripLeadingWhitespace(""), "");
    EXPECT_EQ(stripLeadingWhitespace("   "), "");
    EXPECT_EQ(stripTrailingWhitespace("   "), "");
    EXPECT_EQ(stripWhitespace("\t x y \r\n"), "x y");
    // Form feed is not white space; the control character 20 is.
    EXPECT_EQ(stripLeadingWhitespace("\fx"), "\fx");
    EXPECT_EQ(stripLeadingWhitespace("\x14x"), "x");
    EXPECT_TRUE(characterIsWhitespace("\x14"));
    EXPECT_FALSE(characterIsWhitespace("\f"));
    // The test is for exactly one character, so two blanks are not white space.
    EXPECT_FALSE(characterIsWhitespace("  "));
    EXPECT_EQ(getWhitespaceCharacters(), (std::vector<std::string>{"\t", "\n", "\r", "\x14", " "}));
}

TEST(TextRoutines, CollapsesRunsToOneBlankAndKeepsTheEnds)
{
    // A run of any length becomes one blank, even a single tab, and CR LF counts as one run.
    // Blanks at the ends are reduced but not removed.
    const Case cases[] = {
        {" a  \t b ", " a b "}, {"a\tb", "a b"}, {"a\r\nb", "a b"}, {"a\x14\x14 b", "a b"},
        {"a\fb", "a\fb"},       {"", ""},        {"\r\n\r\n", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(collapseWhitespace(c.input), c.expected) << c.input;
}

TEST(TextRoutines, ReplaceSearchesAgainFromTheStart)
{
    struct R {
        std::string text, replacement, target, expected;
    };
    // The search begins again after each replacement, so a match formed by the last one is found
    // too: "abb" becomes "ab" and then "a". In the final row "aab" becomes "abbaa", which holds
    // "ab" once more and would grow without end, so there each occurrence of the original text is
    // replaced only once.
    const R cases[] = {
        {"abb", "a", "ab", "a"},
        {"a    b", " ", "  ", "a b"},
        {"say \"hi\"", "***", "\"", "say ***hi***"},
        {"nothing", "x", "q", "nothing"},
        {"", "x", "q", ""},
        {"aaa", "", "a", ""},
        // A replacement holding the target would never end: each occurrence is replaced once.
        {"a-a", "ba", "a", "ba-ba"},
        {"xx", "xxx", "x", "xxxxxx"},
        // Nor would one that keeps forming the target anew.
        {"aab", "bbaa", "ab", "abbaa"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(replaceString(c.text, c.replacement, c.target), c.expected) << c.text;
        // The CSS variant gives the same text along with a number, which is 0 in all these cases.
        auto [text, left] = cssReplaceString(c.text, c.replacement, c.target);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(left, 0);
    }
}

TEST(TextRoutines, ReplaceOfALongTextIsNotQuadratic)
{
    // Each step turns two blanks into one, which makes 399,999 replacements. Moving the rest of
    // the text every time would shift some 80 billion bytes. No time is measured, so a slow
    // version shows only as a very long run.
    std::string text(400000, ' ');
    EXPECT_EQ(replaceString(text, " ", "  "), " ");
}

TEST(TextRoutines, PropertyToValueAndPrefix)
{
    EXPECT_EQ(propertyToValue("color:  red"), "red");
    // The cut is at the first colon, so later colons belong to the value. Without a colon the
    // whole text comes back.
    EXPECT_EQ(propertyToValue("a:b:c"), "b:c");
    EXPECT_EQ(propertyToValue("width"), "width");
    EXPECT_EQ(propertyToValue("width:"), "");
    // A length beyond the end gives the whole text and an empty rest.
    EXPECT_EQ(prefix("abc", 5), std::make_pair(std::string("abc"), std::string()));
    EXPECT_EQ(prefix("abcdef", 2), std::make_pair(std::string("ab"), std::string("cdef")));
}

TEST(TextRoutines, LowerCaseChangesAsciiLettersOnly)
{
    EXPECT_EQ(makeLowerCase("Times NEW Roman"), "times new roman");
    // "É" in UTF-8 must come through untouched, or the file's text would be broken.
    EXPECT_EQ(makeLowerCase("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89");
    EXPECT_EQ(makeLowerCase(""), "");
    std::string large(40000, 'A');
    EXPECT_EQ(makeLowerCase(large), std::string(40000, 'a'));
    EXPECT_EQ(lowercaseText("ABC"), "abc");
    EXPECT_EQ(reverseText("abc"), "cba");
}

TEST(TextRoutines, DequoteRemovesDoubleQuotesEachOnItsOwn)
{
    // The opening and the closing quote are removed independently, so a text with just one of them
    // loses it. A lone quote is both first and last, and leaves the empty text. Single quotes
    // stay.
    const Case cases[] = {
        {"\"", ""}, {"'abc'", "'abc'"}, {"\"abc\"", "abc"}, {"\"abc", "abc"}, {"abc\"", "abc"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dequote(c.input), c.expected) << c.input;
}

TEST(TextRoutines, EnquoteAlwaysGivesAWellFormedCssString)
{
    // Text that is already a complete CSS string is left alone, and a lone quote is wrapped in
    // quotes of the other kind. In "abc\" the last quote is escaped and closes nothing, so another
    // is added. A backslash at the very end is doubled, since it would otherwise escape the
    // closing quote.
    const Case cases[] = {
        {"", ""},
        {"Times New Roman", "\"Times New Roman\""},
        {"\"Times\"", "\"Times\""},
        {"'Times'", "'Times'"},
        {"\"", "'\"'"},
        {"'", "\"'\""},
        // Unfinished strings are closed with the quote they open with.
        {"\"abc", "\"abc\""},
        {"'abc", "'abc'"},
        {"\"abc\\\"", "\"abc\\\"\""},
        {"\"a\"b\"", "\"a\\\"b\""},
        // Plain text: its quotes and backslashes are escaped.
        {"abc'", "\"abc'\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir", "\"C:\\\\dir\""},
        {"\"ends in\\", "\"ends in\\\\\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enquoteString(c.input), c.expected) << c.input;
}

TEST(TextRoutines, ACssStringSaysExactlyItsText)
{
    // Each text is what the string says; the string is how it is written.
    const std::pair<std::string, std::string> cases[] = {
        {"a.css", "\"a.css\""},     {"my \"x\\y.css", "\"my \\\"x\\\\y.css\""}, {"'a'", "\"'a'\""}, {"", "\"\""},
        {"a*b***c", "\"a*b***c\""},
    };
    // Writing and reading have to undo each other. Quotes in the text are part of what it says:
    // 'a' is wrapped whole, and the empty text becomes a pair of quotes, where enquoteString()
    // gives nothing.
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(cssStringOf(text), written) << text;
        EXPECT_EQ(readCssString(written), text) << written;
    }
    EXPECT_EQ(cssStringOf("/* * */"), "\"/* * */\"");
    EXPECT_EQ(readCssString("'a\\'b'"), "a'b");
    // Reading is lenient: a missing closing quote is not an error, and text without quotes is
    // returned unchanged.
    EXPECT_EQ(readCssString("\"open"), "open");
    EXPECT_EQ(readCssString("\""), "");
    EXPECT_EQ(readCssString("plain"), "plain");
}

TEST(TextRoutines, ALineBreakInACssStringIsTheEscapeWithItsBlank)
{
    // The blank keeps a following hex digit out of the escape: "\A b" is a break and "b".
    EXPECT_EQ(cssStringOf("one\nAnd"), "\"one\\A And\"");
    // CR LF is one break and gives one escape, and a lone CR counts the same as LF. The blank
    // follows even when nothing comes after it.
    EXPECT_EQ(cssStringOf("a\r\nb\rc\n"), "\"a\\A b\\A c\\A \"");
    // A form feed is written by its own code, C, and does not turn into a line break.
    EXPECT_EQ(cssStringOf("page\fbreak"), "\"page\\C break\"");
}

TEST(TextRoutines, CharacterCodeTests)
{
    struct C {
        int code;
        bool digit, letter, hex;
    };
    // The codes sit at the edges of the ranges: 71 (G) is a letter but no hex digit, 102 (f) is
    // the last hex digit. The hyphen, 45, counts as a letter, the underscore, 95, does not.
    const C cases[] = {
        {45, false, true, false},  {48, true, false, true},   {57, true, false, true},    {65, false, true, true},
        {71, false, true, false},  {90, false, true, false},  {97, false, true, true},    {102, false, true, true},
        {122, false, true, false}, {95, false, false, false}, {200, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(asciiIs0To9(c.code), c.digit) << c.code;
        // Both letter tests accept the hyphen, so they are held to the same column.
        EXPECT_EQ(asciiIsAToZ(c.code), c.letter) << c.code;
        EXPECT_EQ(asciiIsAToZOrHyphen(c.code), c.letter) << c.code;
        EXPECT_EQ(asciiIsHex(c.code), c.hex) << c.code;
    }
}

// An object whose class is chosen at run time. It keeps only a pointer, so the ClassInfo has to
// outlive it.
struct Sample : KelObject {
    const ClassInfo* info;
    explicit Sample(const ClassInfo* i) : info(i) { }
    const ClassInfo& classInfo() const override { return *info; }
};

TEST(TextRoutines, ClassTestWalksTheSuperclassChain)
{
    // Each class points to its superclass, and property, with none, ends the chain. The walk
    // compares whole names with case, and a null object belongs to no class.
    static const ClassInfo property{"CSS Property"};
    static const ClassInfo color{"CSS Color Property", &property};
    static const ClassInfo background{"CSS Background Color Property", &color};
    Sample object(&background);
    EXPECT_TRUE(isOrIsADescendent(&object, "CSS Background Color Property"));
    EXPECT_TRUE(isOrIsADescendent(&object, "CSS Color Property"));
    EXPECT_TRUE(isOrIsADescendent(&object, "CSS Property"));
    EXPECT_FALSE(isOrIsADescendent(&object, "CSS Value"));
    EXPECT_FALSE(isOrIsADescendent(&object, "css property"));
    EXPECT_FALSE(isOrIsADescendent(static_cast<const KelObject*>(nullptr), "CSS Property"));
    EXPECT_EQ(object.classChain(),
              (std::vector<std::string_view>{"CSS Background Color Property", "CSS Color Property", "CSS Property"}));
}

TEST(TextRoutines, MemoryBlocksHoldATextsBytes)
{
    // The length is given because a string made from the bare literal would end at the zero byte.
    auto block = morrowleafStringToHandle(std::string("a\0b", 3));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->size(), 3u);
    EXPECT_EQ(handleToString(block), std::string("a\0b", 3));
    // No text gives no block, and no block gives no text, which is different from an empty text.
    EXPECT_FALSE(morrowleafStringToHandle(std::nullopt));
    EXPECT_FALSE(handleToString(nullptr));
    disposeHandle(block);
    // Disposing does not empty the caller's handle: the block can still be read through it.
    EXPECT_EQ(handleToString(block), std::string("a\0b", 3));
}

} // namespace
