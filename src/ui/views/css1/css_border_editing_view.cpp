#include "ui/views/css1/css_border_editing_view.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/kel_object.h"
#include "foundation/text_routines.h"
#include "model/statements/applied_values.h"
#include "model/values/properties/border_properties.h"
#include "model/values/property_table.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

using Edge = CssBorderEditingView::Edge;
using Part = CssBorderEditingView::Part;

struct CssBorderEditingView::Edge {
    std::string_view word; // in the editors' names: "Border Top Color Property"
    std::string_view selector;
    std::string_view shorthandClass;
};

namespace {

// In the order a name is matched.
constexpr std::array<Edge, 5> kEdges{{
    {"Top", "Top Border Selector", "CSS Border Top Property"},
    {"Left", "Left Border Selector", "CSS Border Left Property"},
    {"Bottom", "Bottom Border Selector", "CSS Border Bottom Property"},
    {"Right", "Right Border Selector", "CSS Border Right Property"},
    {"All", "All Border Selector", "CSS Border Property"},
}};

constexpr std::array<std::string_view, 3> kPartWords{"Style", "Color", "Width"};

std::string_view wordOf(Part part) { return kPartWords[static_cast<size_t>(part)]; }

bool isAll(const Edge& edge) { return edge.word == "All"; }

std::string editorName(const Edge& edge, Part part)
{
    return "Border " + std::string(edge.word) + " " + std::string(wordOf(part)) + " Property";
}

// The property that sets one part alone: border-color for every edge, border-top-color for one.
std::string singlePartClass(const Edge& edge, Part part)
{
    return "CSS Border " + (isAll(edge) ? std::string() : std::string(edge.word) + " ") + std::string(wordOf(part)) +
           " Property";
}

const Edge* edgeNamed(std::string_view name)
{
    const auto found = std::ranges::find_if(kEdges, [&](const Edge& edge) {
        return name.find("Border " + std::string(edge.word)) != std::string_view::npos;
    });
    return found == kEdges.end() ? nullptr : &*found;
}

Part partNamed(std::string_view name)
{
    return name.find("Color") != std::string_view::npos   ? Part::color
           : name.find("Width") != std::string_view::npos ? Part::width
                                                          : Part::style;
}

std::string partOf(const values::CssBorderEdgeProperty& edge, Part part)
{
    switch (part) {
    case Part::style:
        return edge.getStyleValue();
    case Part::color:
        return edge.getColorValue();
    case Part::width:
        break;
    }
    return edge.getWidthValue();
}

void setOnly(values::CssBorderEdgeProperty& edge, Part part, std::string_view value)
{
    switch (part) {
    case Part::style:
        return edge.setStyle(value);
    case Part::color:
        return edge.setColor(value);
    case Part::width:
        return edge.setWidth(value);
    }
}

// "inherit" stands alone in a shorthand, where browsers ignore it beside other words: it takes the
// whole edge, and a part set later replaces it.
void setPart(values::CssBorderEdgeProperty& edge, Part part, std::string_view value)
{
    if (value == "inherit") {
        edge.setValue(value);
        return;
    }
    for (Part other : {Part::style, Part::color, Part::width})
        if (partOf(edge, other) == "inherit")
            setOnly(edge, other, "");
    setOnly(edge, part, value);
}

// An edge's own shorthand of that class, typed: its parts can be written one by one. One read as
// written (an "!important" one, a var()) cannot.
bool isEdgeShorthand(const values::CssProperty& property, std::string_view className, bool widthOnly)
{
    const auto* parts = dynamic_cast<const values::CssBorderEdgeProperty*>(&property);
    return parts && property.className() == className && (parts->isShorthand() || widthOnly);
}

} // namespace

CssBorderEditingView::CssBorderEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{
    addOperation("Change Border", [this](const foundation::OperationInputs& inputs) {
        if (const platform::Sender* sender = platform::senderOf(inputs))
            changeBorder(sender->item.getName());
        return true;
    });
}

void CssBorderEditingView::changeBorder(const std::string& selector)
{
    item("Border Selector").setValue(selector);
    const auto found = std::ranges::find(kEdges, selector, &Edge::selector);
    if (found != kEdges.end())
        item("Multiple Border View").setCurrentView("Border " + std::string(found->word) + " Properties");
}

void CssBorderEditingView::clearView()
{
    for (const Edge& edge : kEdges) {
        item(editorName(edge, Part::color)).setValue("");
        item(editorName(edge, Part::width)).setValue(" ");
        item(editorName(edge, Part::style)).setValue(" ");
    }
}

void CssBorderEditingView::disableView()
{
    for (const Edge& edge : kEdges)
        for (Part part : {Part::color, Part::width, Part::style})
            item(editorName(edge, part)).setActive(false);
}

void CssBorderEditingView::updateControls()
{
    for (const Edge& edge : kEdges) {
        platform::Item style = item(editorName(edge, Part::style));
        const std::string shown = style.getValue();
        style.setActive(true);
        // Without a style no border is drawn, so its colour and width would show nothing.
        const bool drawn = shown != "none" && shown != " " && !shown.empty();
        item(editorName(edge, Part::color)).setActive(drawn);
        item(editorName(edge, Part::width)).setActive(drawn);
    }
}

void CssBorderEditingView::setUpView()
{
    CssPropertyEditingView::setUpView();
    showAllEdges();
    updateControls();
}

void CssBorderEditingView::showProperty(const PageTable::Row&, const values::CssProperty&)
{
    // Each edge's editors show what a browser applies to that edge, whichever declarations give
    // it (see showAllEdges() for the editors of every edge at once).
}

const PageTable::Row* CssBorderEditingView::partRow(const Edge& edge, Part part) const
{
    if (!isAll(edge))
        return table().rowNamed(editorName(edge, part));
    const auto found = std::ranges::find(table().rows(), singlePartClass(edge, part), &PageTable::Row::className);
    return found == table().rows().end() ? nullptr : &*found;
}

std::array<statements::AppliedValue, 4> CssBorderEditingView::appliedToEachEdge(Part part) const
{
    std::array<statements::AppliedValue, 4> applied;
    std::size_t side = 0;
    for (const Edge& edge : kEdges)
        if (!isAll(edge))
            if (const PageTable::Row* row = partRow(edge, part))
                applied[side++] = appliedValue(*row);
    return applied;
}

void CssBorderEditingView::showAllEdges()
{
    const Edge& all = kEdges.back();
    for (Part part : {Part::style, Part::color, Part::width}) {
        // What every edge takes alike; nothing where the edges differ or one takes nothing.
        const std::array<statements::AppliedValue, 4> applied = appliedToEachEdge(part);
        const bool alike = std::ranges::all_of(applied, [&](const statements::AppliedValue& edge) {
            return edge.declaration && edge.value == applied.front().value;
        });
        std::string text = alike ? applied.front().value : std::string();
        if (part != Part::color && text.empty())
            text = " ";
        platform::Item editor = item(editorName(all, part));
        if (editor.getValue() != text)
            editor.setValue(text);
    }
}

bool CssBorderEditingView::changeEdgeShorthand(const PropertyPtr& shorthand, Part part, const std::string& value)
{
    auto& parts = dynamic_cast<values::CssBorderEdgeProperty&>(*shorthand);
    const std::string before = foundation::propertyToValue(parts.getValue());
    setPart(parts, part, value);
    const std::string after = foundation::propertyToValue(parts.getValue());
    if (after == before)
        return false;
    if (after.empty())
        removeProperty(shorthand);
    else
        propertyWasChanged(shorthand);
    return true;
}

bool CssBorderEditingView::changeEdge(const Edge& edge, Part part, const std::string& value)
{
    const PageTable::Row* row = partRow(edge, part);
    if (!row)
        return false;
    const statements::AppliedValue applied = appliedValue(*row);
    // The edge's shorthand gives the part: the part changes there. An edge that stands for its
    // width alone holds no style and no colour.
    if (applied.declaration && isEdgeShorthand(*applied.declaration, edge.shorthandClass, part == Part::width))
        return changeEdgeShorthand(applied.declaration, part, value);
    // Anything else (the part's own property, the border of every edge, a shorthand kept as
    // written): the part goes into its own property, where it takes effect. A new shorthand would
    // also reset the edge's other parts, and with the style to none hide the border another
    // declaration draws.
    return writeProperty(*row, value);
}

bool CssBorderEditingView::changeAllEdges(Part part, const std::string& value)
{
    const Edge& all = kEdges.back();
    const PageTable::Row* row = partRow(all, part);
    if (!row)
        return false;
    const std::array<statements::AppliedValue, 4> applied = appliedToEachEdge(part);
    const PropertyPtr common = std::ranges::all_of(applied,
                                                   [&](const statements::AppliedValue& edge) {
                                                       return edge.declaration == applied.front().declaration;
                                                   })
                                   ? applied.front().declaration
                                   : nullptr;
    // The border of every edge gives the part to each: the part changes there.
    if (common && isEdgeShorthand(*common, all.shorthandClass, false))
        return changeEdgeShorthand(common, part, value);
    // The part's own property gives it to each: it changes there, keeping its priority.
    if (common && statements::declarationName(*common) == row->cssName)
        return writeProperty(*row, value);
    if (value.empty())
        return false;
    // Each edge takes the part from elsewhere: the part's property comes after them all, as
    // important as the most important of them, so that every edge takes it.
    if (std::ranges::all_of(applied, [&](const statements::AppliedValue& edge) {
            return edge.declaration && edge.readable && sameValue(*row, edge.value, value);
        }))
        return false;
    appendProperty(*row, value, std::ranges::any_of(applied, &statements::AppliedValue::important));
    return true;
}

std::optional<CssPropertyEditingView::Change> CssBorderEditingView::changeOf(QWidget* control) const
{
    const std::string name = platform::fromQString(control->objectName());
    const Edge* edge = edgeNamed(name);
    if (!edge || !isAll(*edge))
        return CssPropertyEditingView::changeOf(control);
    const PageTable::Row* row = partRow(*edge, partNamed(name));
    if (!row)
        return std::nullopt;
    return Change{row, platform::Item(control).getValue()};
}

void CssBorderEditingView::updateProperty(QWidget* control)
{
    if (!control || !takesChanges())
        return;
    const std::string name = platform::fromQString(control->objectName());
    const Edge* edge = edgeNamed(name);
    if (!edge)
        return;
    const Part part = partNamed(name);
    std::string value = platform::Item(control).getValue();
    if (value == " ")
        value.clear();
    // A text the part does not take (a "." on the way to ".5") would unset it: the rule keeps what
    // it says until the text is one the part takes.
    if (!value.empty()) {
        std::unique_ptr<values::CssProperty> probe = values::findPropertyClass(edge->shorthandClass)->make();
        auto& probeParts = dynamic_cast<values::CssBorderEdgeProperty&>(*probe);
        setOnly(probeParts, part, value);
        if (partOf(probeParts, part).empty())
            return;
    }
    const AppliedValues before = appliedValues();
    if (isAll(*edge) ? changeAllEdges(part, value) : changeEdge(*edge, part, value)) {
        // Every edge's editors follow a change of all of them, and those of all follow one edge.
        showValuesBroughtIntoForce(before, isAll(*edge) ? nullptr : partRow(*edge, part));
        showAllEdges();
    }
    updateControls();
}

} // namespace vellicor::views
