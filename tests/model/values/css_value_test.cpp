/*
 * Checks the value layer from the bottom up: reading a text as a number, then Value with its
 * kinds, equality and printing, then CssValue, the holder that tests what it is given against a
 * set of tokens. The small helpers build values that hold objects or lists, so that tables can mix
 * them with plain texts. In the holder tests a value goes in through setValue or storeValue and
 * comes out as given or replaced by the default. The refusal flag describes the latest store, so
 * it is read right after the store it belongs to.
 */
#include <gtest/gtest.h>

#include "foundation/list_routines.h"
#include "model/values/css_unit.h"
#include "model/values/css_value.h"

using namespace vellicor::values;

namespace {

Value length(std::string_view text)
{
    auto unit = std::make_shared<CssLength>();
    unit->setValue(text);
    return Value(unit);
}

Value percentage(std::string_view text)
{
    auto unit = std::make_shared<CssPercentage>();
    unit->setValue(text);
    return Value(unit);
}

Value list(std::vector<Value> items) { return Value(std::move(items)); }

// White space around a number is ignored but not inside it: " 12 " is a number, "1 2" is none. A
// point or an exponent makes a number real even when its value is whole, so "1e3" is no integer.
// Zero is judged separately: "0.0" is zero without being an integer.
TEST(ReadsAsNumber, IntegersRealsAndTheRest)
{
    struct Case {
        std::string_view text;
        bool number, integer, zero;
    };
    const Case cases[] = {
        {"12", true, true, false},     {" 12 ", true, true, false},  {"\t-3\r\n", true, true, false},
        {"+7", true, true, false},     {"1.5", true, false, false},  {".5", true, false, false},
        {"5.", true, false, false},    {"-.5", true, false, false},  {"1e3", true, false, false},
        {"2E-2", true, false, false},  {"0", true, true, true},      {"+0", true, true, true},
        {"-0", true, true, true},      {"0.0", true, false, true},   {"00", true, true, true},
        {"12px", false, false, false}, {"1,5", false, false, false}, {"1 2", false, false, false},
        {"+", false, false, false},    {"", false, false, false},    {".", false, false, false},
        {"1e", false, false, false},   {"--5", false, false, false}, {"0x10", false, false, false},
        {"inf", false, false, false},
    };
    for (const auto& c : cases) {
        const NumberForm form = readNumber(c.text);
        EXPECT_EQ(form.isNumber, c.number) << c.text;
        EXPECT_EQ(form.isInteger, c.integer) << c.text;
        EXPECT_EQ(form.isZero, c.zero) << c.text;
    }
}

TEST(Value, KindsEqualityAndListRoutines)
{
    EXPECT_TRUE(Value().isAbsent());
    EXPECT_TRUE(Value("").isEmptyText());
    EXPECT_FALSE(Value().isEmptyText());
    EXPECT_EQ(length("12px").className(), "CSS Length");
    EXPECT_EQ(Value("12px").className(), "");

    // Objects are equal by class and text; a length and a percentage never are.
    EXPECT_EQ(length("1em"), length("1em"));
    EXPECT_FALSE(length("1em") == Value("1em"));
    EXPECT_FALSE(percentage("1%") == length("1em"));
    EXPECT_FALSE(Value() == Value(""));

    // The foundation's list routines work on values.
    const Value nested = list({"a", list({"b", list({length("2px")})}), "c"});
    EXPECT_EQ(vellicor::foundation::flattenList(nested), list({"a", "b", length("2px"), "c"}));
    EXPECT_EQ(vellicor::foundation::joinItems(Value("a"), list({"b", "c"})), (std::vector<Value>{"a", "b", "c"}));

    EXPECT_EQ(printedText(list({"a", length("2px"), list({"b", "c"})}), ", "), "a, 2px, b, c");
    EXPECT_EQ(printedText(Value()), "");
    // printedValue puts texts in place of the objects and keeps the list, while printedText joins
    // everything into one string.
    EXPECT_EQ(printedValue(list({length("2px"), "x"})), list({"2px", "x"}));
    EXPECT_EQ(printedItems(list({"a", length("2px")})), (std::vector<std::string>{"a", "2px"}));
    EXPECT_EQ(printedItems(length("2px")), std::vector<std::string>{"2px"});
}

// A short text is held in place and a longer one in a block its copies share: either keeps every
// byte, and copies, moves and assignments between the kinds of value hold what was given.
TEST(Value, TextsOfEveryLengthKeepTheirBytes)
{
    // The texts with a zero byte are built with an explicit length, since a plain C string would
    // end at that byte. The last one holds 204 bytes.
    const std::string texts[] = {"",
                                 "a",
                                 "fifteen bytes.!",
                                 "sixteen bytes..!",
                                 std::string("a\0b", 3),
                                 std::string(200, 'x') + std::string("\0end", 4)};
    for (const std::string& text : texts) {
        const Value value(text);
        ASSERT_TRUE(value.isText()) << text;
        EXPECT_EQ(value.asText(), text);
        EXPECT_EQ(value.isEmptyText(), text.empty());
        EXPECT_EQ(value, Value(text));
        EXPECT_FALSE(value == Value(text + "."));

        Value copy = value;
        Value moved = std::move(copy);
        // Reading the moved-from value is deliberate: Value promises to be absent after a move,
        // which is more than C++ asks of a type.
        EXPECT_TRUE(copy.isAbsent());
        EXPECT_EQ(moved.asText(), text);
        // Each target starts as a different kind (absent, short text, 40-byte text, object, list),
        // so assignment has to replace each sort of old content.
        for (Value other : {Value(), Value("b"), Value(std::string(40, 'y')), length("2px"), list({"c", "d"})}) {
            other = value;
            EXPECT_EQ(other.asText(), text);
            Value replaced = other;
            replaced = length("3em");
            EXPECT_EQ(printedText(replaced), "3em");
            EXPECT_EQ(other.asText(), text);
        }
        EXPECT_EQ(printedText(list({value, value})), text + " " + text);
    }
}

// A holder keeps its set, its default and whether its last store refused anything, through copies,
// moves and the values it stores.
TEST(CssValue, ACopyKeepsItsRuleAndItsRefusal)
{
    // The holder keeps the address of the set and no copy of it, as the valueSet checks show, so a
    // set must outlive its holders and their copies.
    static const ValueSet set{"left", "right", "CSS Length"};
    // The arguments are the first value, the set and the default. The refused "middle" gives way
    // to the default "right", not to the earlier "left".
    CssValue holder("left", &set, "right");
    holder.setValue("middle");
    ASSERT_TRUE(holder.refusedSomething());
    ASSERT_EQ(holder.storedValue(), Value("right"));

    CssValue copy = holder;
    EXPECT_TRUE(copy.refusedSomething());
    EXPECT_EQ(copy.valueSet(), &set);
    EXPECT_EQ(copy.defaultValue(), Value("right"));
    copy.setValue(length("2px"));
    EXPECT_FALSE(copy.refusedSomething());
    EXPECT_TRUE(holder.refusedSomething());

    CssValue other;
    other = std::move(copy);
    EXPECT_EQ(other.valueSet(), &set);
    EXPECT_EQ(printedText(other.storedValue()), "2px");
    other.setValue("up");
    EXPECT_TRUE(other.refusedSomething());
    EXPECT_EQ(other.storedValue(), Value("right"));
    other.storeValue("left");
    EXPECT_FALSE(other.refusedSomething());
    EXPECT_EQ(other.defaultValue(), Value("right"));
}

// A holder stores what its set admits and the default in place of anything else, and says
// whether it had to replace anything.
TEST(CssValue, CoercesEachKindOfToken)
{
    // A class name admits objects of that class, "integer" admits number texts, reals such as
    // "2.5" included, and other tokens match as keywords. The numbers in `weights` are keywords of
    // this kind, so "900" passes and "750" becomes "normal".
    const ValueSet offsets{"auto", "CSS Length", "CSS Percentage", "inherit"};
    const ValueSet numbers{"integer", "auto", "inherit"};
    const ValueSet weights{"normal", "bold", "100", "400", "900", "", "inherit"};
    struct Case {
        const ValueSet* set;
        Value given;
        Value stored;
        bool refused;
    };
    // A text is not turned into an object on the way in: "0%" is refused although the set admits
    // percentages, while percentage("50%") passes. A text "0" passes through "CSS Length" or
    // "integer", and `weights` has neither.
    const Case cases[] = {
        {&offsets, "inherit", "inherit", false},
        // Keywords match without regard to letter case and keep their spelling.
        {&offsets, "Inherit", "Inherit", false},
        {&offsets, "AUTO", "AUTO", false},
        {&offsets, length("12px"), length("12px"), false},
        {&offsets, percentage("50%"), percentage("50%"), false},
        {&offsets, "12", "auto", true},
        {&offsets, "auto auto", "auto", true},
        {&offsets, "", "", false},
        // A zero needs no unit where lengths are admitted.
        {&offsets, "0", "0", false},
        {&offsets, "+0", "+0", false},
        {&offsets, "-0", "-0", false},
        {&offsets, "0.0", "0.0", false},
        {&offsets, "0%", "auto", true},
        // A kept length that could not hold its text ('5' prints '5em') is a refusal too.
        {&offsets, length("5"), length("5em"), true},
        {&numbers, "-3", "-3", false},
        {&numbers, "2.5", "2.5", false},
        {&numbers, "1e2", "1e2", false},
        {&numbers, "0", "0", false},
        {&numbers, "3px", "auto", true},
        {&numbers, length("3px"), "auto", true},
        // The tokens of a set are no keywords.
        {&numbers, "integer", "auto", true},
        {&offsets, "CSS Length", "auto", true},
        {&offsets, "css percentage", "auto", true},
        {&weights, "900", "900", false},
        {&weights, "Bold", "Bold", false},
        {&weights, "750", "normal", true},
        {&weights, "0", "normal", true},
    };
    for (const auto& c : cases) {
        CssValue holder("x", c.set, c.set == &weights ? Value("normal") : Value("auto"));
        holder.setValue(c.given);
        EXPECT_EQ(printedValue(holder.storedValue()), printedValue(c.stored)) << printedText(c.given);
        EXPECT_EQ(holder.refusedSomething(), c.refused) << printedText(c.given);
    }
}

// A length gives "CSS Length" as its class name, so a set naming "CSS Unit" refuses it. The
// default "none" is stored although the set does not list it: the default need not be a member.
TEST(CssValue, AdmitsAClassOnlyByItsOwnName)
{
    const ValueSet units{"CSS Unit"};
    CssValue holder("", &units, "none");
    holder.setValue(length("1em"));
    EXPECT_EQ(holder.getValue(), Value("none"));
}

TEST(CssValue, AbsentAndEmptySets)
{
    CssValue open("", nullptr, "d");
    for (const Value& v : {Value("anything at all"), Value(list({"a", "b"})), length("2px")}) {
        open.setValue(v);
        EXPECT_EQ(open.storedValue(), v);
        EXPECT_FALSE(open.refusedSomething());
    }

    // A holder built without arguments admits the empty text and refuses "x". Both stores leave
    // "", so only the flag tells a refusal from an accepted empty text.
    CssValue bare;
    bare.setValue("x");
    EXPECT_EQ(bare.getValue(), Value(""));
    EXPECT_TRUE(bare.refusedSomething());
    bare.setValue("");
    EXPECT_EQ(bare.getValue(), Value(""));
    EXPECT_FALSE(bare.refusedSomething());
}

TEST(CssValue, ListsAreCoercedItemByItem)
{
    const ValueSet set{"a", "CSS Length"};
    CssValue holder("", &set, "z");
    holder.setValue(list({"a", length("1em"), "b"}));
    // A refused item is replaced where it stands, so the list keeps its length and order, and one
    // such item sets the flag. storedValue still has the length object where getValue gives its
    // text.
    EXPECT_EQ(holder.storedValue(), list({"a", length("1em"), "z"}));
    EXPECT_EQ(holder.getValue(), list({"a", "1em", "z"}));
    EXPECT_TRUE(holder.refusedSomething());

    // An empty list has no item to refuse: it stays an empty list instead of becoming the default
    // "z", and the earlier refusal is cleared.
    holder.setValue(list({}));
    EXPECT_EQ(holder.getValue(), list({}));
    EXPECT_FALSE(holder.refusedSomething());
}

TEST(CssValue, ADefaultObjectPrintsItsOwnText)
{
    // text-indent's default: a length whose own holders admit only some signs and units.
    const ValueSet signs{"+", "-"};
    const ValueSet units{"em", "ex", "px"};
    auto indent = std::make_shared<CssLength>("0", CssValue("+", &signs, "+"), CssValue("em", &units, "em"));
    const ValueSet set{"CSS Length", "CSS Percentage", "", "inherit"};
    // One object serves as first value and as default, so both checks expect the same text, the
    // second after "wide" was refused and the default took its place.
    CssValue holder(Value(indent), &set, Value(indent));
    EXPECT_EQ(holder.getValue(), Value("+0em"));
    holder.setValue("wide");
    EXPECT_EQ(holder.getValue(), Value("+0em"));
}

} // namespace
