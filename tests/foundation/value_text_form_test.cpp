/*
 * Checks the conversion between stored values and their text form in both directions.
 * readValueText yields a value only when a text holds exactly one, and otherwise hands the whole
 * text back as a text value. A second table is printed with printValueText and read again, so the
 * two functions must agree on quoting and number forms. The last test fixes the printed spelling
 * itself, which a round trip alone would not notice.
 */
#include <gtest/gtest.h>

#include "foundation/value_text_form.h"

using namespace vellicor::foundation;

namespace {

StoredValue text(std::string value) { return StoredValue(std::move(value)); }

struct ReadCase {
    std::string stored;
    StoredValue expected;
};

TEST(ValueTextForm, ReadsOneValueOrKeepsTheText)
{
    // Reading must end normally on 100000 open parentheses; a reader that recursed once for each
    // of them without a limit could run out of stack.
    const std::string longParens(100000, '(');
    // Fifty nested lists are well formed, yet the text itself is expected, so the reader gives up
    // at a nesting depth of fifty or less.
    const std::string balanced = std::string(50, '(') + std::string(50, ')');
    // A number that does not fit makes the whole text stay, even inside a list. Characters in
    // single quotes fill the integer from the high byte down: 'A' is 0x41 and 'B' is 0x42, giving
    // 0x4142, while the five of 'ABCDE' exceed 32 bits. In braces the count picks the type: two
    // numbers are a point, three a colour, four a rectangle.
    const ReadCase cases[] = {
        // the values a stored text can hold
        {"TRUE", true},
        {"FALSE", false},
        {"NULL", StoredValue()},
        {"NONE", StoredMarker::None},
        {"UNDEFINED", StoredMarker::Undefined},
        {"123", std::int32_t(123)},
        {"-7", std::int32_t(-7)},
        {"1_000", std::int32_t(1000)},
        {"16#FF", std::int32_t(255)},
        {"2#101", std::int32_t(5)},
        {"'AB'", std::int32_t(0x4142)},
        {"2.5", 2.5},
        {".25", 0.25},
        {"-1.5e3", -1500.0},
        {"\"All Properties\"", text("All Properties")},
        {"\"\"", text("")},
        {"\"say \"\"hi\"\"\"", text("say \"hi\"")},
        {"( \"/usr/bin/viewer\" )", StoredList{text("/usr/bin/viewer")}},
        {"( ( \"Assistant\" { 198 237 } ) )", StoredList{StoredList{text("Assistant"), StoredPoint{198, 237}}}},
        {"()", StoredList{}},
        {"( )", StoredList{}},
        {"( TRUE 3 )", StoredList{true, std::int32_t(3)}},
        {"{ 0 0 20 40 }", StoredRectangle{0, 0, 20, 40}},
        {"{ 65535 0 0 }", StoredColour{65535, 0, 0}},
        {"( <<CSS Windows Process>> )",
         StoredList{text("<<"), text("CSS"), text("Windows"), text("Process"), text(">>")}},
        // plain words and symbols stay texts
        {"Assistant", text("Assistant")},
        {"true", text("true")},
        {"...", text("...")},
        // more than one value, or none: the text itself
        {"All Properties", text("All Properties")},
        {"C:\\Styles", text("C:\\Styles")},
        {"sample.html", text("sample.html")},
        {"", text("")},
        {"   ", text("   ")},
        {"{ 1 2 3 4 5 }", text("{ 1 2 3 4 5 }")},
        {"{ 1.5 2 }", text("{ 1.5 2 }")},
        {"( \"a\"", text("( \"a\"")},
        {")", text(")")},
        {"[ 1 ]", text("[ 1 ]")},
        // bytes from 0x80 up belong to words; quoted texts keep every byte
        {"caf\xC3\xA9", text("caf\xC3\xA9")},
        {"caf\xE9", text("caf\xE9")},
        {"\"caf\xE9 \xFF\"", text("caf\xE9 \xFF")},
        {"( \"\xD0\xBF\xD1\x80\xD0\xB8\" )", StoredList{text("\xD0\xBF\xD1\x80\xD0\xB8")}},
        // hostile texts read as themselves
        {"\"unfinished", text("\"unfinished")},
        {"'abc", text("'abc")},
        {"'ABCDE'", text("'ABCDE'")},
        {longParens, text(longParens)},
        {balanced, text(balanced)},
        {"2147483647", std::int32_t(2147483647)},
        {"-2147483648", std::int32_t(-2147483647 - 1)},
        {"2147483648", text("2147483648")},
        {"99999999999999999999", text("99999999999999999999")},
        {"( 4294967296 )", text("( 4294967296 )")},
        {"16#FFFFFFFFF", text("16#FFFFFFFFF")},
        {"2#102", text("2#102")},
        {"0#1", text("0#1")},
        {"1#0", text("1#0")},
        {"16#", text("16#")},
        {"{ 70000 0 0 }", text("{ 70000 0 0 }")},
    };
    // The label is cut to 60 bytes because one of the stored texts is 100000 long.
    for (const ReadCase& c : cases)
        EXPECT_EQ(readValueText(c.stored), c.expected) << c.stored.substr(0, 60);
}

TEST(ValueTextForm, PrintsAndReadsBack)
{
    // The texts 123, NULL and TRUE come back as texts only if printing quotes them. A
    // StoredInstance could not stand here: <<CSS Windows Process>> in a list reads back as five
    // separate words.
    const StoredValue values[] = {
        true,
        false,
        StoredValue(),
        StoredMarker::None,
        StoredMarker::Undefined,
        std::int32_t(-12),
        0.5,
        3.0,
        -1e-7,
        text("All Properties"),
        text("123"),
        text("NULL"),
        text("TRUE"),
        text(""),
        text("say \"hi\""),
        text("caf\xC3\xA9"),
        text("a\xFF\x01 b"),
        StoredList{},
        StoredList{text("/a.css"), text("/b.css")},
        StoredList{StoredList{text("Assistant \"1\""), StoredPoint{198, 237}}},
        StoredList{StoredPoint{20, 20}, StoredPoint{446, 608}},
        StoredRectangle{0, 0, 20, 40},
        StoredColour{65535, 0, 0},
    };
    for (const StoredValue& value : values) {
        const std::string printed = printValueText(value);
        EXPECT_EQ(readValueText(printed), value) << printed;
    }
}

TEST(ValueTextForm, PrintedForms)
{
    // Each inner quote is doubled and one pair encloses the whole, so the print ends in three
    // quotes.
    EXPECT_EQ(printValueText(text("say \"hi\"")), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(printValueText(StoredList{}), "( )");
    EXPECT_EQ(printValueText(StoredList{true, std::int32_t(3)}), "( TRUE 3 )");
    EXPECT_EQ(printValueText(StoredList{StoredList{text("Assistant"), StoredPoint{198, 237}}}),
              "( ( \"Assistant\" { 198 237 } ) )");
    EXPECT_EQ(printValueText(StoredList{StoredInstance{"CSS Windows Process"}}), "( <<CSS Windows Process>> )");
    // Without the .0 the text would read back as the integer 3.
    EXPECT_EQ(printValueText(3.0), "3.0");
    EXPECT_EQ(printValueText(StoredValue()), "NULL");
}

} // namespace
