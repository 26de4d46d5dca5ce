#pragma once

#include <QJsonObject>
#include <string>

#include "ui/views/base/css_property_editing_view.h"

// The Display page: display, and below it only the properties that apply to the chosen type
// (white-space for a block, the list-style properties for a list item, marker-offset for a marker,
// the table properties for the table types). Its table and items are data
// (resources/prototypes/views/css_classification_property_editing_view.json); this class adds the
// page's rules.
namespace vellicor::views {

class CssClassificationPropertyEditingView : public CssPropertyEditingView {
public:
    CssClassificationPropertyEditingView(const QJsonObject& data, QWidget* parent);

    // A new display type takes out of the rule the properties it rules out and brings back those
    // its sub-view still shows, as one step that Edit > Undo takes back.
    void updateProperty(QWidget* item) override;

protected:
    // The sub-view of the display type shows; the table controls are active for the types they
    // apply to.
    void updateControls() override;

private:
    void changeDisplay(const std::string& type);
};

} // namespace vellicor::views
