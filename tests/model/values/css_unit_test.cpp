/*
 * Checks how the CSS value objects take a text through setValue(), print it with getValue() and
 * report through isExact() whether it was held as a proper value of their kind. Most tests run a
 * table of cases through one shared helper, then look at parts, defaults or class names directly.
 * An inexact result covers two situations: the text was altered or refused, or it was kept as
 * given but is no valid value. Each test builds its own objects, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "model/values/css_rectangle.h"
#include "model/values/css_unit.h"

using namespace vellicor::values;

namespace {

// One round trip: the text given, the text expected back, and the expected isExact(). Equal texts
// do not imply exact, as "--2px" shows.
struct PrintCase {
    std::string_view given, printed;
    bool exact;
};

template <typename Unit>
void expectPrints(const PrintCase& c)
{
    // A new object for each case, so a refused text shows the untouched starting state and not
    // what the previous case left behind.
    Unit unit;
    unit.setValue(c.given);
    EXPECT_EQ(unit.getValue(), c.printed) << c.given;
    EXPECT_EQ(unit.isExact(), c.exact) << c.given;
}

TEST(CssLength, SplitsSignNumberAndUnit)
{
    // The unit is taken from the last two characters once the text is long enough: "123" splits
    // into "1" and "23", and as "23" is no unit it is replaced, giving "1em". "12" has nothing
    // left over for a number, so it stays whole and gets "em" added.
    const PrintCase cases[] = {
        {"12px", "12px", true},
        {"+0.5in", "+0.5in", true},
        {"-3mm", "-3mm", true},
        {".5em", ".5em", true},
        // Printed back as given, but no length CSS reads: a second sign, a blank before the unit.
        {"--2px", "--2px", false},
        {"12 px", "12 px", false},
        {"+ 2px", "+ 2px", false},
        // Units keep the letter case they were written in.
        {"3PX", "3PX", true},
        {"1.5Em", "1.5Em", true},
        // A rest too short for a unit gets "em"; an unknown unit becomes "em".
        {"5", "5em", false},
        {"12", "12em", false},
        {"123", "1em", false},
        {"", "em", false},
        {"3qq", "3em", false},
    };
    for (const auto& c : cases)
        expectPrints<CssLength>(c);

    // The sign is held apart from the number, so getNumber() gives "1.5" for "-1.5em"; code that
    // needs the signed amount must read both.
    CssLength parsed;
    parsed.setValue("-1.5em");
    EXPECT_EQ(parsed.getSign().getValue(), Value("-"));
    EXPECT_EQ(parsed.getNumber(), "1.5");
    EXPECT_EQ(parsed.getIdentifier().getValue(), Value("em"));
    EXPECT_EQ(CssLength().getValue(), "0em");
}

TEST(CssLength, OwnHoldersLimitSignAndUnit)
{
    const ValueSet signs{"+", "-"};
    const ValueSet units{"em", "ex", "px"};
    // The sign and unit holders passed in bring their own Value Sets, which narrow what this
    // length admits.
    CssLength restricted("0", CssValue("+", &signs, "+"), CssValue("em", &units, "em"));
    EXPECT_EQ(restricted.getValue(), "+0em");
    // "-" is in the sign set and is taken, while "cm" is not in the unit set, so the unit is "em"
    // and "-2cm" prints as "-2em". The changed unit makes the length inexact.
    restricted.setValue("-2cm");
    EXPECT_EQ(restricted.getValue(), "-2em");
    EXPECT_FALSE(restricted.isExact());
    // A holder always admits the empty text, so a length written without a sign keeps none.
    restricted.setValue("2px");
    EXPECT_EQ(restricted.getValue(), "2px");
}

TEST(CssPercentage, KeepsSignAndRest)
{
    const PrintCase cases[] = {
        {"50%", "50%", true},
        {"+5%", "+5%", true},
        {"-0%", "-0%", true},
        {"12.5%", "12.5%", true},
        // The rest is kept unchecked; only a number and "%" is a percentage.
        {"x%", "x%", false},
        {"--5%", "--5%", false},
        {"5 %", "5 %", false},
        {"50% !important", "50% !important", false},
        {"calc(100% - 2em)", "calc(100% - 2em)", false},
    };
    for (const auto& c : cases)
        expectPrints<CssPercentage>(c);
    // A new percentage prints a bare "0" without "%", unlike a new length, which prints "0em".
    EXPECT_EQ(CssPercentage().getValue(), "0");
}

TEST(LengthStringToSignValueUnit, GivesTheEditorsParts)
{
    struct Case {
        std::string_view text, sign, number, unit;
    };
    // The sign part is not simply "+" or "-": an unsigned text gives one blank, a signed one a
    // blank and its sign, and any other leading character comes back alone. Code comparing this
    // part must allow for the blank. The number may be empty, as for "-p".
    const Case cases[] = {
        {"12px", " ", "12", "px"}, {".5em", " ", ".5", "em"}, {"-3pt", " -", "3", "pt"},
        {"+3pt", " +", "3", "pt"}, {"x3pt", "x", "3", "pt"},  {"-p", " -", "", "p"},
    };
    for (const auto& c : cases) {
        const SignValueUnit parts = lengthStringToSignValueUnit(c.text);
        EXPECT_EQ(parts.sign, c.sign) << c.text;
        EXPECT_EQ(parts.number, c.number) << c.text;
        EXPECT_EQ(parts.unit, c.unit) << c.text;
    }
}

TEST(CssColor, KeepsAColourTextAsWritten)
{
    // A refused text prints as nothing here because a new colour starts out empty.
    const PrintCase cases[] = {
        {"red", "red", true},
        {"#0F0", "#0F0", true},
        {"#00ff00", "#00ff00", true},
        {"rgb(0,0,255)", "rgb(0,0,255)", true},
        {"RGB(1,2,3)", "RGB(1,2,3)", true},
        {"Red", "Red", true},
        {"#12", "", false},
        {"reddish", "", false},
    };
    for (const auto& c : cases)
        expectPrints<CssColor>(c);

    // Refusing a text leaves the colour held before in place; it does not clear it.
    CssColor color;
    color.setValue("navy");
    color.setValue("#12");
    EXPECT_EQ(color.getValue(), "navy");
}

TEST(CssUrl, KeepsItsTextAndIsExactAsOneCall)
{
    // The text is printed back unchanged in every case, so isExact() alone tells a single closed
    // url(...) call from a text that merely starts like one.
    const PrintCase cases[] = {
        {"url(a.gif)", "url(a.gif)", true},
        {"URL(\"a b.gif\")", "URL(\"a b.gif\")", true},
        {"url(a.gif) !important", "url(a.gif) !important", false},
        {"url(a.gif), auto", "url(a.gif), auto", false},
        {"urla.gif", "urla.gif", false},
        {"url(a.gif", "url(a.gif", false},
    };
    for (const auto& c : cases)
        expectPrints<CssUrl>(c);
}

TEST(CssSize, WidthAndHeight)
{
    // Width and height are split at a blank, and a height that is missing or not admitted becomes
    // 29.7cm. In "8.5in  11in" the second blank spoils the height, so 11in is lost.
    const PrintCase cases[] = {
        {"21cm 29.7cm", "21cm 29.7cm", true},   {"8.5IN 11IN", "8.5IN 11IN", true},
        {"21cm", "21cm 29.7cm", false},         {"1in 2in 3in", "1in 29.7cm", false},
        {"8.5in  11in", "8.5in 29.7cm", false}, {"--8in 11in", "--8in 11in", false},
    };
    for (const auto& c : cases)
        expectPrints<CssSize>(c);
    CssSize size;
    size.setValue("21cm 29.7cm");
    EXPECT_EQ(size.getHeight().getValue(), "29.7cm");
}

TEST(CssRectangle, EdgesInCssOrder)
{
    // Edges are split at single blanks and judged one by one. In the case with commas, "1px," is
    // no length and becomes "auto", while "4px" has no comma and survives.
    const PrintCase cases[] = {
        {"rect(1px 2px 3px 4px)", "rect(1px 2px 3px 4px)", true},
        {"rect(5px)", "rect(5px)", true},
        {"rect(auto 2px)", "rect(auto 2px)", true},
        {"RECT(1px 2px 3px 4px)", "RECT(1px 2px 3px 4px)", true},
        // A zero is a length without its unit.
        {"rect(0 0 10px 10px)", "rect(0 0 10px 10px)", true},
        // Anything else an edge does not admit becomes "auto".
        {"rect(1 2px 3px 4px)", "rect(auto 2px 3px 4px)", false},
        {"rect(1px, 2px, 3px, 4px)", "rect(auto auto auto 4px)", false},
        // An empty word moves the edges after it; five words drop the fifth.
        {"rect( 1px 2px 3px 4px )", "rect(1px 2px 3px)", false},
        {"rect(1px  2px)", "rect(1px 2px)", false},
        {"rect(1px 2px 3px 4px 5px)", "rect(1px 2px 3px 4px)", false},
        {"rect(1px 2px 3px 4px) x", "rect(1px 2px 3px 4px)", false},
        {"rect(--1px 2px 3px 4px)", "rect(--1px 2px 3px 4px)", false},
        {"rect()", "", false},
    };
    for (const auto& c : cases)
        expectPrints<CssRectangle>(c);
    // A new rectangle has four "auto" edges, whereas reading "rect()" leaves none and prints
    // nothing.
    EXPECT_EQ(CssRectangle().getValue(), "rect(auto auto auto auto)");

    CssRectangle rectangle;
    // The edges run top, right, bottom, left, so the second word is the right edge and the fourth
    // the left.
    rectangle.setValue("rect(1px 2px 3px 4px)");
    EXPECT_EQ(rectangle.getRight(), Value("2px"));
    EXPECT_EQ(rectangle.getLeft(), Value("4px"));
}

TEST(ValueObjects, ClassNameChains)
{
    // A chain starts with the object's own class and ends with its most general one. A rectangle
    // descends from "CSS Shape", not from "CSS Unit".
    EXPECT_EQ(CssLength().classChain(), (std::vector<std::string_view>{"CSS Length", "CSS Unit"}));
    EXPECT_EQ(CssUrl().classChain(), (std::vector<std::string_view>{"CSS URL", "CSS Unit"}));
    EXPECT_EQ(CssIdentifier().className(), "CSS Identifier");
    EXPECT_EQ(CssRectangle().classChain(), (std::vector<std::string_view>{"CSS Rectangle", "CSS Shape"}));
}

} // namespace
