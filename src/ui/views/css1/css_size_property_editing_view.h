#pragma once

#include <QJsonObject>
#include <string>

#include "ui/views/base/css_property_editing_view.h"

// The Layout page: position and its offsets, the width and height with their limits, z-index,
// float, clear, overflow and visibility. Its table and items are data
// (resources/prototypes/views/css_size_property_editing_view.json); this class adds the page's
// rule: a static position rules the offsets out.
namespace vellicor::views {

class CssSizePropertyEditingView : public CssPropertyEditingView {
public:
    CssSizePropertyEditingView(const QJsonObject& data, QWidget* parent);

    // A new position takes out of the rule the offsets it rules out and brings back those their
    // controls still show, as one step that Edit > Undo takes back.
    void updateProperty(QWidget* item) override;

protected:
    // The offsets are active unless the rule's own position, as a browser applies it, is static:
    // another rule may position the element. Showing a rule only greys them: what the file says
    // stays until the user changes the position.
    void updateControls() override;

private:
    void changePosition(const std::string& position);
};

} // namespace vellicor::views
