#pragma once

#include <QJsonObject>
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
    CssBorderEditingView(const QJsonObject& data, QWidget* parent);

    // Writes the part the editor names into the property a browser takes it from.
    void updateProperty(QWidget* item) override;

protected:
    void clearView() override;
    // Only the fifteen editors: the selectors stay usable, so the user may still look at a group.
    void disableView() override;
    // Each edge's colour and width only under a style that draws a border.
    void updateControls() override;
    // A property of three parts goes to the editors of the parts it sets.
    void showProperty(const PageTable::Row& row, const values::CssProperty& property) override;

private:
    void changeBorder(const std::string& selector);
};

} // namespace vellicor::views
