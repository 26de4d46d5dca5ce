#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/statements/css_rule_set.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/css_standard_property.h"
#include "model/values/properties/property_cases.h"
#include "model/values/property_reading.h"
#include "model/values/property_table.h"

using namespace vellicor::values;
using namespace vellicor::values::property_tests;

namespace {

// Reading a declaration and printing it back: what parses into its class, and what is kept
// verbatim as a generic property because its class could not hold the value as written.
TEST(CssProperty, ReadsAndPrintsDeclarations)
{
    const ReadCase cases[] = {
        {"color: red", "CSS Color Property", "color: red"},
        {"  color  :   red  ", "CSS Color Property", "color: red"},
        {"color:red", "CSS Color Property", "color: red"},
        {"color:", "CSS Color Property", "color: "},
        {"color: #F00", "CSS Color Property", "color: #F00"},
        {"color: rgb(255, 0, 0)", "CSS Color Property", "color: rgb(255, 0, 0)"},
        {"color: RGB(0%,50%,100%)", "CSS Color Property", "color: RGB(0%,50%,100%)"},
        {"background-color: transparent", "CSS Background Color Property", "background-color: transparent"},
        // Keywords, colour names, units and function names in any letter case keep their spelling.
        {"color: Red", "CSS Color Property", "color: Red"},
        {"color: INHERIT", "CSS Color Property", "color: INHERIT"},
        {"margin-top: 10PX", "CSS Margin Top Property", "margin-top: 10PX"},
        {"display: Table-Cell", "CSS Display Property", "display: Table-Cell"},
        {"overflow: Hidden", "CSS Overflow Property", "overflow: Hidden"},
        {"list-style-image: URL(x.png)", "CSS List Style Image Property", "list-style-image: URL(x.png)"},
        {"clip: RECT(1px 2px 3px 4px)", "CSS Clip Property", "clip: RECT(1px 2px 3px 4px)"},
        // Values of their classes.
        {"margin-top: 10px", "CSS Margin Top Property", "margin-top: 10px"},
        {"margin-top: -1em", "CSS Margin Top Property", "margin-top: -1em"},
        {"margin-left: 10%", "CSS Margin Left Property", "margin-left: 10%"},
        {"width: 50%", "CSS Width Property", "width: 50%"},
        {"height: 50%", "CSS Height Property", "height: 50%"},
        {"z-index: 5", "CSS Z-Index Property", "z-index: 5"},
        {"z-index: -1", "CSS Z-Index Property", "z-index: -1"},
        {"clip: rect(1px 2px 3px 4px)", "CSS Clip Property", "clip: rect(1px 2px 3px 4px)"},
        {"position: fixed", "CSS Position Property", "position: fixed"},
        {"white-space: nowrap", "CSS Whitespace Property", "white-space: nowrap"},
        {"list-style-image: url(a:b.png)", "CSS List Style Image Property", "list-style-image: url(a:b.png)"},
        // A URL holding "%" is a URL, not a percentage.
        {"list-style-image: url(a%20b.gif)", "CSS List Style Image Property", "list-style-image: url(a%20b.gif)"},
        // A zero is a length without its unit.
        {"top: 0", "CSS Top Property", "top: 0"},
        {"width: -0.0", "CSS Width Property", "width: -0.0"},
        {"clip: rect(0 0 10px 10px)", "CSS Clip Property", "clip: rect(0 0 10px 10px)"},
        {"padding-top: 0", "CSS Padding Top Property", "padding-top: 0"},
        // What a class cannot hold stays as written. A text holding "%" is made a percentage
        // but is no CSS percentage unless it is a number and "%".
        {"color: red !important", generic, "color: red !important"},
        {"width: 50% !important", generic, "width: 50% !important"},
        {"width: calc(100% - 2em)", generic, "width: calc(100% - 2em)"},
        {"margin-left: -moz-calc(100% - 10px)", generic, "margin-left: -moz-calc(100% - 10px)"},
        {"top: 12 px", generic, "top: 12 px"},
        {"top: --2px", generic, "top: --2px"},
        // A text beginning "url" is made a URL, but only one url(...) call is one.
        {"list-style-image: url(a.png) !important", generic, "list-style-image: url(a.png) !important"},
        {"list-style-image: url(a.png) url(b.png)", generic, "list-style-image: url(a.png) url(b.png)"},
        {"list-style-image: urla.png", generic, "list-style-image: urla.png"},
        {"color: rgba(0,0,0,.5)", generic, "color: rgba(0,0,0,.5)"},
        {"color: reddish", generic, "color: reddish"},
        {"color: #ffff", generic, "color: #ffff"},
        {"margin-top: 10pq", generic, "margin-top: 10pq"},
        {"margin-left: red", generic, "margin-left: red"},
        {"padding-left: auto", generic, "padding-left: auto"},
        {"display: flex", generic, "display: flex"},
        {"display: -webkit-box", generic, "display: -webkit-box"},
        {"display: block inline", generic, "display: block inline"},
        {"z-index: 5px", generic, "z-index: 5px"},
        {"z-index: integer", generic, "z-index: integer"},
        {"top: 5", generic, "top: 5"},
        {"visibility: collapse", generic, "visibility: collapse"},
        {"float: center", generic, "float: center"},
        {"clip: rect(1px, 2px, 3px, 4px)", generic, "clip: rect(1px, 2px, 3px, 4px)"},
        {"clip: rect(1px  2px 3px 4px)", generic, "clip: rect(1px  2px 3px 4px)"},
        // A word that only begins as a shape is no rectangle, nor is an edge that is one.
        {"clip: rect", generic, "clip: rect"},
        {"width: rect", generic, "width: rect"},
        {"clip: rect(rect", generic, "clip: rect(rect"},
        {"clip: rectangle", generic, "clip: rectangle"},
        {"width: 12", generic, "width: 12"},
        // Names are compared exactly; an unknown name is kept with its value.
        {"COLOR: red", generic, "COLOR: red"},
        {"colour: red", generic, "colour: red"},
        {"marker-left: 3px", generic, "marker-left: 3px"},
        {"*zoom: 1", generic, "*zoom: 1"},
        {"--main-color: #06c", generic, "--main-color: #06c"},
        {"-webkit-transition: all .2s", generic, "-webkit-transition: all .2s"},
    };
    expectReadsAndPrints(cases);
}

TEST(CssProperty, TextsThatAreNoDeclaration)
{
    for (std::string_view text : {"color", "", ": red", ":"})
        EXPECT_FALSE(CssProperty::parse(text)) << text;
    // A name of white space alone is kept, empty: it prints as a text that reads as none.
    EXPECT_EQ(CssProperty::parse(" : red")->getValue(), ": red");
}

TEST(CssProperty, GenericKeepsNameAndValue)
{
    const auto property = CssProperty::parse("  marker-left :  3px  ");
    auto* generic = dynamic_cast<CssGenericProperty*>(property.get());
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->getName(), "marker-left");
    EXPECT_EQ(generic->getStringValue(), Value("3px"));
    EXPECT_EQ(generic->classChain(), (std::vector<std::string_view>{"CSS Generic Property", "CSS Property"}));
}

// A declaration block reads its properties shared: each text gives what CssProperty::parse() gives,
// of every class of the table, kept as written or none.
TEST(CssProperty, SharedReadingGivesWhatParsingGives)
{
    std::vector<std::string> texts{"color",           ": red",
                                   " : red",          "color: red !important",
                                   "top: --2px",      "--main-color: #06c",
                                   "margin: 1px 2px", "border-top: 1px solid red"};
    for (std::string_view name : getPropertyNames()) {
        texts.push_back(std::string(name) + ": inherit");
        texts.push_back(std::string(name) + ": var(--x)");
    }
    for (const std::string& text : texts) {
        const auto parsed = CssProperty::parse(text);
        // The shared reader is given the declaration cut at its ":" already.
        const auto colon = std::string_view(text).find(':');
        if (colon == std::string_view::npos || colon == 0) {
            EXPECT_FALSE(parsed) << text;
            continue;
        }
        const auto shared = parseSharedProperty(
            vellicor::syntax::trimCssWhitespace(std::string_view(text).substr(0, colon)),
            vellicor::syntax::trimCssWhitespace(std::string_view(text).substr(colon + 1)));
        ASSERT_TRUE(parsed) << text;
        ASSERT_TRUE(shared) << text;
        EXPECT_EQ(shared->className(), parsed->className()) << text;
        EXPECT_EQ(typeid(*shared), typeid(*parsed)) << text;
        EXPECT_EQ(shared->getValue(), parsed->getValue()) << text;
    }
}

// Reading a style sheet makes a value object once for every text it repeats; a property given
// another value leaves the others with the one they read.
TEST(CssProperty, ValuesReadAlikeAreSharedAndAChangeLeavesTheOthers)
{
    const auto statements = vellicor::statements::extractStatements(
        "a {width: 15px; color: #fff} b {width: 15px; color: #fff} c {padding: 0 15px}");
    ASSERT_EQ(statements.size(), 3u);
    const auto properties = [&](std::size_t i) {
        return dynamic_cast<vellicor::statements::CssRuleSet&>(*statements[i]).getDeclaration().getProperties();
    };
    const std::shared_ptr<const CssStandardProperty> widthA = std::dynamic_pointer_cast<CssStandardProperty>(
        properties(0)[0]);
    const std::shared_ptr<const CssStandardProperty> widthB = std::dynamic_pointer_cast<CssStandardProperty>(
        properties(1)[0]);
    ASSERT_TRUE(widthA && widthB);
    EXPECT_EQ(&widthA->holder().storedValue().asObject(), &widthB->holder().storedValue().asObject());

    properties(0)[0]->setValue("20px");
    properties(0)[1]->setValue("red");
    EXPECT_EQ(statements[0]->getValue(), "a\r\n{width: 20px;\r\ncolor: red}");
    EXPECT_EQ(statements[1]->getValue(), "b\r\n{width: 15px;\r\ncolor: #fff}");
    EXPECT_EQ(statements[2]->getValue(),
              "c\r\n{padding-top: 0;\r\npadding-bottom: 0;\r\npadding-right: 15px;\r\npadding-left: 15px}");
}

TEST(CssProperty, StringToUnitTestsTheWholeText)
{
    struct Case {
        std::string_view text, kind; // the class of the value object, or "" for a text
    };
    const Case cases[] = {
        {"12", ""},
        {"-1.5", ""},
        {"12px", "CSS Length"},
        {"12PX", "CSS Length"},
        {"50%", "CSS Percentage"},
        {"#fff", "CSS Color"},
        {"Navy", "CSS Color"},
        {"rgb(1,2,3)", "CSS Color"},
        {"rgb(1,2)", ""},
        {"url(x.gif)", "CSS URL"},
        {"url(a%20b.gif)", "CSS URL"},
        {"21cm 29.7cm", "CSS Size"},
        {"rect(auto)", "CSS Rectangle"},
        {"bold", ""},
        {"12px 14px 16px", ""},
    };
    for (const auto& c : cases) {
        const Value value = stringToUnit(c.text);
        EXPECT_EQ(value.className(), c.kind) << c.text;
        EXPECT_EQ(printedText(value), c.text) << c.text;
    }
}

// A view sets values on a property it made: there the holder coerces, as a pop-up or a field
// only offers what the property admits.
TEST(CssProperty, SettingAValueCoerces)
{
    auto zIndex = makeProperty("CSS Z-Index Property");
    ASSERT_TRUE(zIndex);
    EXPECT_EQ(zIndex->getValue(), "z-index: auto");
    zIndex->setValue("5px");
    EXPECT_EQ(zIndex->getValue(), "z-index: auto");
    EXPECT_TRUE(zIndex->refusedSomething());
    zIndex->setValue("7");
    EXPECT_EQ(zIndex->getValue(), "z-index: 7");
    EXPECT_FALSE(zIndex->refusedSomething());

    auto margin = makeProperty("CSS Margin All Property");
    ASSERT_TRUE(margin);
    EXPECT_EQ(margin->setValue("1px").getValue(), "margin: 1px");

    auto padding = makeProperty("CSS Padding Left Property");
    padding->setValue("red");
    EXPECT_EQ(padding->getValue(), "padding-left: ");

    auto visibility = makeProperty("CSS Visibility Property");
    EXPECT_EQ(visibility->getValue(), "visibility: inherit");
    visibility->setConvertedValue(Value("hidden"));
    EXPECT_EQ(visibility->getValue(), "visibility: hidden");

    EXPECT_FALSE(makeProperty("CSS Nonsense Property"));
}

TEST(CssProperty, BackgroundColorIsAColorThatPrintsNothingWhenEmpty)
{
    auto background = makeProperty("CSS Background Color Property");
    EXPECT_EQ(background->classChain(),
              (std::vector<std::string_view>{"CSS Background Color Property", "CSS Color Property", "CSS Property"}));
    EXPECT_TRUE(vellicor::foundation::isOrIsADescendent(background.get(), "CSS Color Property"));
    background->setValue("");
    EXPECT_EQ(background->getValue(), "");
    background->setValue("red");
    EXPECT_EQ(background->getValue(), "background-color: red");
    EXPECT_EQ(background->clone()->getValue(), "background-color: red");

    auto color = makeProperty("CSS Color Property");
    color->setValue("");
    EXPECT_EQ(color->getValue(), "color: ");
}

TEST(CssProperty, ClonesAreIndependent)
{
    auto original = CssProperty::parse("width: 10px");
    original->setComment("/* main column */");
    auto copy = original->clone();
    copy->setValue("50%");
    EXPECT_EQ(original->getValue(), "width: 10px");
    EXPECT_EQ(copy->getValue(), "width: 50%");
    EXPECT_EQ(copy->getComment(), "/* main column */");
    EXPECT_EQ(copy->className(), "CSS Width Property");
}

TEST(PropertyTable, ClassesFollowTheirNames)
{
    EXPECT_EQ(getPropertyNames().size(), 99u);
    EXPECT_EQ(propertyClassNameFor("font-size-adjust"), "CSS Font Size Adjust Property");
    EXPECT_EQ(propertyClassNameFor("z-index"), "CSS Z-Index Property");
    EXPECT_EQ(propertyClassNameFor("white-space"), "CSS Whitespace Property");
    EXPECT_EQ(propertyClassNameFor("marks"), "CSS Crop Property");
    EXPECT_EQ(propertyClassNameFor("unicode-bidi"), "CSS Bidi Property");
    // Every name the program knows reads into its own class.
    for (std::string_view name : getPropertyNames()) {
        const PropertyClass* c = findPropertyClassByName(name);
        ASSERT_TRUE(c) << name;
        EXPECT_EQ(c->className(), propertyClassNameFor(name));
    }

    for (const PropertyClass* c : propertyTable().classes()) {
        EXPECT_EQ(c->make()->className(), c->className());
        if (!c->cssName().empty()) {
            EXPECT_EQ(findPropertyClassByName(c->cssName()), c);
            // A new property prints under the name that reads it back.
            EXPECT_EQ(c->make()->getValue().substr(0, c->cssName().size() + 1), std::string(c->cssName()) + ":");
        }
    }
    EXPECT_FALSE(findPropertyClassByName("margin-all"));
    EXPECT_FALSE(findPropertyClassByName("Color"));
}

// The name a declaration is written with is told without printing its value, and is what the
// printed text holds before its first colon: for every class of the table, new or holding a value,
// the forms that print otherwise (an empty background colour, an edge that stands for its width)
// and a property the program does not know.
TEST(PropertyTable, EveryClassTellsTheNameItPrints)
{
    const auto printedName = [](const CssProperty& property) {
        const std::string text = property.getValue();
        return text.substr(0, text.find(':'));
    };
    std::vector<std::unique_ptr<CssProperty>> properties;
    for (const PropertyClass* c : propertyTable().classes()) {
        properties.push_back(c->make());
        properties.push_back(c->make());
        properties.back()->setValue("inherit");
    }
    for (const char* text :
         {"background-color: red", "border-top-width: 2px", "border-top: 2px solid red", "border: thin", "outline: red",
          "margin: 1px", "margin: 1px 2px", "quotes: '<' '>'", "font-family: a, b", "-moz-thing: x:y", "x: y"})
        properties.push_back(CssProperty::parse(text));
    auto empty = makeProperty("CSS Background Color Property");
    empty->setValue("");
    properties.push_back(std::move(empty));
    for (const auto& property : properties) {
        ASSERT_TRUE(property);
        EXPECT_EQ(property->getWrittenName(), printedName(*property))
            << property->className() << ": " << property->getValue();
    }
}

// A copy is of the same C++ kind and the same class as its original, for every class of the
// table: a kind that copied as its base would lose its own reading and printing.
TEST(PropertyTable, EveryClassCopiesAsItsOwnKind)
{
    for (const PropertyClass* c : propertyTable().classes()) {
        const std::unique_ptr<CssProperty> original = c->make();
        const std::unique_ptr<CssProperty> copy = original->clone();
        EXPECT_EQ(typeid(*copy), typeid(*original)) << c->className();
        EXPECT_EQ(copy->className(), c->className());
        EXPECT_EQ(copy->getValue(), original->getValue());
    }
}

// A row that leaves out its class name or printed form gets the usual ones of its CSS name; the
// rows that differ keep what they say.
TEST(PropertyTable, RowsDeriveWhatTheyLeaveOut)
{
    const struct {
        std::string_view className, printedForm;
    } cases[] = {
        {"CSS Background Color Property", "background-color: ^0"},
        {"CSS Font Size Adjust Property", "font-size-adjust: ^0"},
        {"CSS Z-Index Property", "z-index: ^0"},
        {"CSS Whitespace Property", "white-space: ^0"},
        {"CSS Crop Property", "marks: ^0"},
        {"CSS Background Property", "background:^0"},
        {"CSS Border Property", "border:^0^1^2"},
        {"CSS Outline Property", "outline:^0^1^2"},
        {"CSS Margin All Property", "margin: ^0"},
        {"CSS Padding All Property", "padding: ^0"},
        {"CSS Border Edge Property", ""},
    };
    for (const auto& c : cases) {
        const PropertyClass* found = findPropertyClass(c.className);
        ASSERT_TRUE(found) << c.className;
        EXPECT_EQ(found->printedForm(), c.printedForm) << c.className;
        EXPECT_EQ(found->make()->className(), c.className);
    }

    PropertyRegistry registry;
    const ValueSet set{"a"};
    const PropertyClass& derived = registry.addStandard({.cssName = "font-stretch", .valueSet = set});
    EXPECT_EQ(derived.className(), "CSS Font Stretch Property");
    EXPECT_EQ(derived.printedForm(), "font-stretch: ^0");
    // Without a CSS name there is nothing to derive a class name from.
    EXPECT_THROW(registry.addStandard({.printedForm = "stretch: ^0", .valueSet = set}), std::logic_error);
    EXPECT_THROW(registry.addStandard({.cssName = "z-index", .className = "CSS Z Index Property"}), std::logic_error);
}

// A class with behaviour of its own registers its row with its C++ class; the row alone is a
// standard member.
class KeptTextProperty : public CssStandardProperty {
public:
    using CssStandardProperty::CssStandardProperty;
    CssProperty& setValue(std::string_view valueText) override
    {
        keepText(std::string(valueText));
        return *this;
    }
};

TEST(PropertyTable, RegistryChecksItsRows)
{
    PropertyRegistry registry;
    const ValueSet set{"a", "b"};
    const PropertyClass& font = registry.add<KeptTextProperty>(
        {"font", "CSS Font Property", "font: ^0", set, "a", "a"});
    registry.addStandard({"", "CSS Font All Property", "font:^0", std::nullopt, Value(), "", "CSS Font Property"});

    EXPECT_THROW(registry.addStandard({"fonts", "CSS Fonts Property", "fonts: ^0", set, "", ""}), std::logic_error);
    EXPECT_THROW(registry.addStandard({"color", "CSS Colour Property", "color: ^0", set, "", ""}), std::logic_error);
    EXPECT_THROW(registry.addStandard({"font", "CSS Font Property", "font: ^0", set, "", ""}), std::logic_error);
    registry.finish();

    const auto all = registry.findByClassName("CSS Font All Property")->make();
    EXPECT_EQ(all->classChain(),
              (std::vector<std::string_view>{"CSS Font All Property", "CSS Font Property", "CSS Property"}));
    // Its value starts absent and prints nothing; with no Value Set it keeps any text.
    EXPECT_EQ(all->getValue(), "font:");
    all->setValue("12px  serif");
    EXPECT_EQ(all->getValue(), "font:12px  serif");

    auto kept = font.make();
    kept->setValue("bold 12px/1.5 serif");
    EXPECT_EQ(kept->getValue(), "font: bold 12px/1.5 serif");
    EXPECT_FALSE(kept->refusedSomething());
    EXPECT_EQ(kept->getStringValue(), Value("bold 12px/1.5 serif"));

    PropertyRegistry orphan;
    orphan.addStandard({"", "CSS Lost Property", "lost: ^0", set, "", "", "CSS Nowhere Property"});
    EXPECT_THROW(orphan.finish(), std::logic_error);
}

} // namespace
