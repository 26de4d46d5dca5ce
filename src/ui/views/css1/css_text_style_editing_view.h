#pragma once

#include <QJsonObject>
#include <optional>
#include <string>

#include "ui/views/base/css_property_editing_view.h"

// The Text Style page: colour, the font's size, weight, style, variant, stretch and size-adjust,
// text-transform, and text-decoration as five check boxes. Its table and items are data
// (resources/prototypes/views/css_text_style_editing_view.json); this class adds the page's rules.
namespace vellicor::views {

class CssTextStyleEditingView : public CssPropertyEditingView {
public:
    CssTextStyleEditingView(const QJsonObject& data, QWidget* parent);

protected:
    // The decoration boxes too are unticked.
    void clearView() override;
    // "none" greys the other decoration boxes, which keep their ticks; a font family that names a
    // system font greys size, style, weight, variant and stretch, which it stands for.
    void updateControls() override;
    // text-decoration ticks the box of each of its words.
    void showValue(const PageTable::Row& row, const std::string& value) override;
    // A decoration box writes text-decoration: "none" while that box is ticked, else the ticked
    // boxes in a fixed order.
    std::optional<Change> changeOf(QWidget* control) const override;
};

} // namespace vellicor::views
