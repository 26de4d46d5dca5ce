#include <gtest/gtest.h>

#include "model/values/properties/border_properties.h"
#include "model/values/properties/property_cases.h"
#include "model/values/property_table.h"

using namespace vellicor::values;
using namespace vellicor::values::property_tests;

namespace {

std::unique_ptr<CssBorderEdgeProperty> asEdge(std::unique_ptr<CssProperty> property)
{
    if (!dynamic_cast<CssBorderEdgeProperty*>(property.get()))
        return nullptr;
    return std::unique_ptr<CssBorderEdgeProperty>(static_cast<CssBorderEdgeProperty*>(property.release()));
}

// The edge as the declaration holds it after reading: a one-edge width property becomes an edge
// that stands for that width alone.
std::unique_ptr<CssBorderEdgeProperty> readEdge(std::string_view declaration)
{
    std::unique_ptr<CssProperty> property = CssProperty::parse(declaration);
    if (auto expanded = property->expandProperties()) {
        EXPECT_EQ(expanded->size(), 1u) << declaration;
        property = std::move(expanded->front());
    }
    auto edge = asEdge(std::move(property));
    EXPECT_TRUE(edge) << declaration;
    return edge;
}

TEST(BorderProperties, ReadsAndPrintsDeclarations)
{
    const ReadCase cases[] = {
        // Edge shorthands print their parts in the order width, colour, style.
        {"border: 1px solid red", "CSS Border Property", "border: 1px red solid"},
        {"outline: dashed thick blue", "CSS Outline Property", "outline: thick blue dashed"},
        {"outline: thin dotted", "CSS Outline Property", "outline: thin dotted"},
        {"border-top: red", "CSS Border Top Property", "border-top: red"},
        {"border-left: thin", "CSS Border Left Property", "border-left: thin"},
        {"border-right: 0", "CSS Border Right Property", "border-right: 0"},
        {"border-bottom: 2px dotted #CCC", "CSS Border Bottom Property", "border-bottom: 2px #CCC dotted"},
        {"border: none", "CSS Border Property", "border: none"},
        {"border: 0 none", "CSS Border Property", "border: 0 none"},
        {"border: inherit", "CSS Border Property", "border: inherit"},
        {"border: transparent", "CSS Border Property", "border: transparent"},
        {"border: 1px solid rgb(0,0,0)", "CSS Border Property", "border: 1px rgb(0,0,0) solid"},
        {"border: 2", "CSS Border Property", "border: 2"},
        // Keywords in any letter case, spelling kept.
        {"border: THIN Solid Red", "CSS Border Property", "border: THIN Red Solid"},
        // Any run of white space separates words.
        {"border: 1px  solid", "CSS Border Property", "border: 1px solid"},
        {"border: solid  1px", "CSS Border Property", "border: 1px solid"},
        {"border-top: 1px\n\tsolid", "CSS Border Top Property", "border-top: 1px solid"},
        // With no value: the whole border prints no blank, one edge one blank.
        {"border:", "CSS Border Property", "border:"},
        {"border-top:", "CSS Border Top Property", "border-top: "},
        // A word no part admits, or a second word for one part, keeps the value as written.
        // A function keeps its blanks: the colour is one word.
        {"border: 1px solid rgb(0, 0, 0)", "CSS Border Property", "border: 1px rgb(0, 0, 0) solid"},
        {"border: blue green", generic, "border: blue green"},
        {"border: solid dotted", generic, "border: solid dotted"},
        {"border: solid 50%", generic, "border: solid 50%"},
        {"border: 1px solid rgba(0,0,0,.1)", generic, "border: 1px solid rgba(0,0,0,.1)"},
        {"border: 1px solid currentColor", generic, "border: 1px solid currentColor"},
        {"border-top: 1px solid red !important", generic, "border-top: 1px solid red !important"},
        {"outline: 1px dotted invert", generic, "outline: 1px dotted invert"},
        // "inherit" stands alone.
        {"border: 1px inherit", generic, "border: 1px inherit"},
        {"outline: inherit thin", generic, "outline: inherit thin"},
        // Single-part properties.
        {"border-color: #ddd", "CSS Border Color Property", "border-color: #ddd"},
        {"border-color: inherit", "CSS Border Color Property", "border-color: inherit"},
        {"border-color: transparent", "CSS Border Color Property", "border-color: transparent"},
        {"outline-color: inherit", "CSS Outline Color Property", "outline-color: inherit"},
        {"border-style: dashed", "CSS Border Style Property", "border-style: dashed"},
        {"outline-style: none", "CSS Outline Style Property", "outline-style: none"},
        {"border-width: 3px", "CSS Border Width Property", "border-width: 3px"},
        {"border-width: 0", "CSS Border Width Property", "border-width: 0"},
        {"outline-width: thick", "CSS Outline Width Property", "outline-width: thick"},
        {"border-top-width: 2px", "CSS Border Top Width Property", "border-top-width: 2px"},
        {"border-left-width: medium", "CSS Border Left Width Property", "border-left-width: medium"},
        {"border-top-color: #ddd", "CSS Border Top Color Property", "border-top-color: #ddd"},
        {"border-right-style: inset", "CSS Border Right Style Property", "border-right-style: inset"},
        {"border-bottom-color: inherit", "CSS Border Bottom Color Property", "border-bottom-color: inherit"},
        {"border-left-style: solid dotted", generic, "border-left-style: solid dotted"},
        {"border-color: red blue", generic, "border-color: red blue"},
        {"border-color: bluish", generic, "border-color: bluish"},
        {"border-width: 1px 2px", generic, "border-width: 1px 2px"},
        {"border-width: 50%", generic, "border-width: 50%"},
        {"border-style: solid dotted", generic, "border-style: solid dotted"},
        {"outline-style: auto", generic, "outline-style: auto"},
    };
    expectReadsAndPrints(cases);
}

TEST(BorderProperties, EdgesKeepTheirPartsApart)
{
    const auto edge = readEdge("border: 1px solid red");
    EXPECT_EQ(edge->getWidthValue(), "1px");
    EXPECT_EQ(edge->getStyleValue(), "solid");
    EXPECT_EQ(edge->getColorValue(), "red");
    EXPECT_EQ(edge->classChain(),
              (std::vector<std::string_view>{"CSS Border Property", "CSS Border Edge Property", "CSS Property"}));

    // A part's text given back to an edge of the class restores that part.
    const auto other = asEdge(makeProperty("CSS Border Property"));
    CssBorderEdgeProperty& copy = *other;
    EXPECT_EQ(copy.getValue(), "border:");
    copy.setWidth(edge->getWidthValue());
    copy.setStyle(edge->getStyleValue());
    copy.setColor(edge->getColorValue());
    EXPECT_EQ(copy.getValue(), edge->getValue());

    // Each part takes only what it admits; the empty text or a refused value leaves it unset.
    copy.setWidth("solid");
    copy.setColor("12px");
    copy.setStyle("");
    EXPECT_EQ(copy.getValue(), "border:");
    copy.setWidth("inherit");
    EXPECT_EQ(copy.getWidthValue(), "inherit");

    // A shorthand text sets every part: those it does not name become unset.
    copy.setValue("dotted");
    EXPECT_EQ(copy.getValue(), "border: dotted");
    EXPECT_EQ(copy.clone()->getValue(), "border: dotted");
}

TEST(BorderProperties, OneEdgeWidthStaysAWidth)
{
    for (std::string_view side : {"top", "right", "bottom", "left"}) {
        const std::string name = "border-" + std::string(side);
        const auto edge = readEdge(name + "-width: thick");
        EXPECT_EQ(edge->getCssName(), name);
        EXPECT_FALSE(edge->isShorthand());
        EXPECT_EQ(edge->getWidthValue(), "thick");
        EXPECT_EQ(edge->getStyleValue(), "");
        EXPECT_EQ(edge->getColorValue(), "");
        EXPECT_EQ(edge->getValue(), name + "-width: thick");
    }
    EXPECT_EQ(readEdge("border-top-width: inherit")->getValue(), "border-top-width: inherit");

    // A style or a colour can only be written with the shorthand.
    const auto edge = readEdge("border-top-width: 2px");
    edge->setWidth("3px");
    EXPECT_EQ(edge->getValue(), "border-top-width: 3px");
    edge->setStyle("solid");
    EXPECT_TRUE(edge->isShorthand());
    EXPECT_EQ(edge->getValue(), "border-top: 3px solid");
}

// Later declarations of one edge merged into the first, as the declaration does.
TEST(BorderProperties, MergingFollowsTheCascade)
{
    struct Case {
        std::vector<std::string_view> declarations;
        std::string_view printed;
    };
    const Case cases[] = {
        // A later shorthand resets the parts it does not name.
        {{"border-top: 1px solid", "border-top: red"}, "border-top: red"},
        {{"border-top-width: 2px", "border-top: solid"}, "border-top: solid"},
        {{"outline: red", "outline: thin dotted"}, "outline: thin dotted"},
        // A later width changes the width alone.
        {{"border-top: solid red", "border-top-width: 2px"}, "border-top: 2px red solid"},
        {{"border-top-width: 2px", "border-top-width: 3px"}, "border-top-width: 3px"},
        {{"border-left: inherit", "border-left: 1px"}, "border-left: 1px"},
        // A declaration without a value is ignored, and gives way to any other.
        {{"border-top: 1px solid", "border-top:"}, "border-top: 1px solid"},
        {{"border-top:", "border-top-width: 2px"}, "border-top-width: 2px"},
        {{"border-top: 1px", "border-top: solid", "border-top-width: thin"}, "border-top: thin solid"},
    };
    for (const auto& c : cases) {
        auto first = readEdge(c.declarations.front());
        for (std::size_t i = 1; i < c.declarations.size(); ++i)
            EXPECT_TRUE(first->mergeFollowing(*readEdge(c.declarations[i]))) << c.printed;
        EXPECT_EQ(first->getValue(), c.printed);
    }

    // "inherit" fills a shorthand alone: a width cannot join it in one declaration.
    for (auto [earlier, later] : {std::pair{"border-top: inherit", "border-top-width: 2px"},
                                  {"border-top: 1px solid", "border-top-width: inherit"}}) {
        auto first = readEdge(earlier);
        EXPECT_FALSE(first->mergeFollowing(*readEdge(later))) << earlier;
        EXPECT_EQ(first->getValue(), earlier);
    }
}

TEST(BorderProperties, SinglePartSettersSetTheWholeValue)
{
    auto color = makeProperty("CSS Border Color Property");
    auto& borderColor = dynamic_cast<CssBorderColorProperty&>(*color);
    EXPECT_EQ(borderColor.getValue(), "border-color: transparent");
    borderColor.setColor("inherit");
    EXPECT_EQ(borderColor.getValue(), "border-color: inherit");
    borderColor.setColor("bluish");
    EXPECT_EQ(borderColor.getValue(), "border-color: transparent");

    auto width = makeProperty("CSS Outline Width Property");
    auto& outlineWidth = dynamic_cast<CssBorderWidthProperty&>(*width);
    outlineWidth.setWidth("2px");
    EXPECT_EQ(outlineWidth.getValue(), "outline-width: 2px");
    outlineWidth.setWidth("50%");
    EXPECT_EQ(outlineWidth.getValue(), "outline-width: medium");

    auto style = makeProperty("CSS Border Style Property");
    dynamic_cast<CssBorderStyleProperty&>(*style).setStyle("groove");
    EXPECT_EQ(style->getValue(), "border-style: groove");
}

} // namespace
