#pragma once

#include <QJsonObject>
#include <string>

#include "ui/views/base/css_property_editing_view.h"

// The Margin and Padding pages: the one-value shorthand ("All") and the four sides. Their tables
// and items are data (resources/prototypes/views/css_margin_property_editing_view.json and
// css_padding_property_editing_view.json). Each side shows what a browser applies to it, from its
// own declaration or the shorthand; this class sees that a value typed into All reaches every side.
namespace vellicor::views {

class CssMarginPropertyEditingView : public CssPropertyEditingView {
public:
    CssMarginPropertyEditingView(const QJsonObject& data, QWidget* parent);

    // A value for All is written into the rule's shorthand while every side takes it from there;
    // where a side of the rule would override it, the shorthand is written after everything that
    // sets a side, as one step that Edit > Undo takes back.
    void updateProperty(QWidget* item) override;

private:
    const PageTable::Row* allRow() const;
};

// The padding page behaves as the margin page does.
class CssPaddingPropertyEditingView final : public CssMarginPropertyEditingView {
public:
    using CssMarginPropertyEditingView::CssMarginPropertyEditingView;
};

} // namespace vellicor::views
