#include "ui/views/css1/css_border_editing_view.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/kel_object.h"
#include "foundation/text_routines.h"
#include "model/values/properties/border_properties.h"
#include "model/values/property_table.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

namespace {

struct Edge {
    std::string_view word; // in the editors' names: "Border Top Color Property"
    std::string_view selector;
    std::string_view shorthandClass;
};

// In the order a name is matched.
constexpr std::array<Edge, 5> kEdges{{
    {"Top", "Top Border Selector", "CSS Border Top Property"},
    {"Left", "Left Border Selector", "CSS Border Left Property"},
    {"Bottom", "Bottom Border Selector", "CSS Border Bottom Property"},
    {"Right", "Right Border Selector", "CSS Border Right Property"},
    {"All", "All Border Selector", "CSS Border Property"},
}};

enum class Part { style, color, width };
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

void CssBorderEditingView::showProperty(const PageTable::Row& row, const values::CssProperty& property)
{
    const auto* parts = dynamic_cast<const values::CssBorderEdgeProperty*>(&property);
    if (!parts) {
        // A single part, or a declaration kept as written: its text in the editor of its name. A
        // shorthand kept as written has no part to show.
        for (const Edge& edge : kEdges)
            for (Part part : {Part::style, Part::color, Part::width})
                if (row.className == singlePartClass(edge, part))
                    item(editorName(edge, part)).setValue(foundation::propertyToValue(property.getValue()));
        return;
    }
    const auto edge = std::ranges::find(kEdges, row.className, &Edge::shorthandClass);
    if (edge == kEdges.end())
        return;
    for (Part part : {Part::style, Part::color, Part::width}) {
        const std::string text = partOf(*parts, part);
        // The shorthand of every edge shows only the parts it names, so that a single part given
        // before it stays in view; an edge standing for its width alone shows only that.
        if ((isAll(*edge) && text.empty()) || (!parts->isShorthand() && part != Part::width))
            continue;
        item(editorName(*edge, part)).setValue(part == Part::style && text.empty() ? " " : text);
    }
}

void CssBorderEditingView::updateProperty(QWidget* control)
{
    if (!control || !takesChanges())
        return;
    const std::string name = platform::fromQString(control->objectName());
    const Edge* edge = edgeNamed(name);
    if (!edge)
        return;
    const Part part = name.find("Color") != std::string::npos   ? Part::color
                      : name.find("Width") != std::string::npos ? Part::width
                                                                : Part::style;
    std::string value = platform::Item(control).getValue();
    if (value == " ")
        value.clear();

    // The property a browser takes the part from is the later one that sets it: the shorthand of
    // the edge, or the part's own property.
    const std::string single = singlePartClass(*edge, part);
    const PageTable& rows = table();
    const std::vector<PropertyPtr>& properties = getProperties();
    PropertyPtr shorthand;
    for (auto later = properties.rbegin(); later != properties.rend(); ++later) {
        const PageTable::Row* row = rows.rowOf(**later);
        if (!row)
            continue;
        if (row->className == single)
            break;
        const auto* parts = dynamic_cast<const values::CssBorderEdgeProperty*>(later->get());
        // An edge that stands for its width alone holds no style and no colour.
        if (parts && row->className == edge->shorthandClass && (parts->isShorthand() || part == Part::width)) {
            shorthand = *later;
            break;
        }
    }
    if (!shorthand) {
        // Without a shorthand the part goes into its own property: a new shorthand would also reset
        // the edge's other parts, and with the style to none hide the border another declaration
        // draws.
        const auto row = std::ranges::find(rows.rows(), single, &PageTable::Row::className);
        if (row != rows.rows().end() && writeProperty(*row, value))
            updateControls();
        return;
    }

    auto& parts = dynamic_cast<values::CssBorderEdgeProperty&>(*shorthand);
    // A text the part does not take (a "." on the way to ".5") would unset it: the rule keeps what
    // it says until the text is one the part takes.
    if (!value.empty()) {
        std::unique_ptr<values::CssProperty> probe = values::findPropertyClass(edge->shorthandClass)->make();
        auto& probeParts = dynamic_cast<values::CssBorderEdgeProperty&>(*probe);
        setOnly(probeParts, part, value);
        if (partOf(probeParts, part).empty())
            return;
    }
    const std::string before = foundation::propertyToValue(parts.getValue());
    setPart(parts, part, value);
    const std::string after = foundation::propertyToValue(parts.getValue());
    if (after == before)
        return;
    if (after.empty()) {
        removeProperty(shorthand);
        updateControls();
    } else {
        propertyWasChanged(shorthand);
    }
}

} // namespace vellicor::views
