#pragma once

#include <QJsonObject>
#include <string>

#include "ui/views/base/css_property_editing_view.h"

// The Margin and Padding pages: the one-value shorthand ("All") and the four sides. Their tables
// and items are data (resources/prototypes/views/css_margin_property_editing_view.json and
// css_padding_property_editing_view.json); this class keeps what the page shows what a browser
// applies: a side declared before the shorthand is overridden by it, one declared after it stays
// in force.
namespace vellicor::views {

class CssMarginPropertyEditingView : public CssPropertyEditingView {
public:
    CssMarginPropertyEditingView(const QJsonObject& data, QWidget* parent);

    // A side the page shows stays in force: a new shorthand, or a side written where the shorthand
    // overrides it, puts that side after the shorthand, as one step that Edit > Undo takes back.
    void updateProperty(QWidget* item) override;

protected:
    // A side that the shorthand after it overrides is shown empty.
    void setUpView() override;

private:
    const PageTable::Row* allRow() const;
    // Whether a shorthand of the page comes after the side in the rule.
    bool isOverridden(const PropertyPtr& side) const;
    // Whether a change of the control of the row puts sides after the shorthand.
    bool movesSides(const PageTable::Row& row) const;
    void keepSidesInForce(const PageTable::Row& row);
    void showSidesInForce();
};

// The padding page behaves as the margin page does.
class CssPaddingPropertyEditingView final : public CssMarginPropertyEditingView {
public:
    using CssMarginPropertyEditingView::CssMarginPropertyEditingView;
};

} // namespace vellicor::views
