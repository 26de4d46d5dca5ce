#pragma once

#include <QJsonObject>
#include <array>
#include <string>

#include "ui/views/base/css_property_editing_view.h"

// The Border page: style, colour and width of all four edges at once and of each edge on its own,
// one group of editors at a time. Its items and table are data
// (resources/prototypes/views/css_border_editing_view.json); this class adds what the table cannot
// say: an editor sets one part of a property that may hold three, the selector buttons switch the
// group shown, and colour and width wait for a style that draws a border.
namespace vellicor::views {

class CssBorderEditingView : public CssPropertyEditingView {
public:
    // An edge, or all four ("All"), with the names of its editors and selector and its shorthand.
    struct Edge;
    enum class Part { style, color, width };

    CssBorderEditingView(const QJsonObject& data, QWidget* parent);

    // Writes the part the editor names where a browser takes it from: into the edge's shorthand
    // that gives it, or the part's own property, or as a new declaration of the part after
    // whatever gives it now.
    void updateProperty(QWidget* item) override;

protected:
    // An editor of every edge stands for its part's own property (border-color), which no control
    // is named after, wherever updateProperty() writes the part.
    std::optional<Change> changeOf(QWidget* control) const override;
    void clearView() override;
    // Only the fifteen editors: the selectors stay usable, so the user may still look at a group.
    void disableView() override;
    // Each edge's colour and width only under a style that draws a border.
    void updateControls() override;
    // Each edge's editors show what a browser applies to the edge; those of every edge at once
    // what all four take alike.
    void setUpView() override;
    void showProperty(const PageTable::Row& row, const values::CssProperty& property) override;

private:
    void changeBorder(const std::string& selector);
    // The row of one edge's part (border-top-style), or of every edge's (border-style).
    const PageTable::Row* partRow(const Edge& edge, Part part) const;
    // What a browser applies for the part of the top, left, bottom and right edge.
    std::array<statements::AppliedValue, 4> appliedToEachEdge(Part part) const;
    void showAllEdges();
    bool changeEdgeShorthand(const PropertyPtr& shorthand, Part part, const std::string& value);
    bool changeEdge(const Edge& edge, Part part, const std::string& value);
    bool changeAllEdges(Part part, const std::string& value);
};

} // namespace vellicor::views
