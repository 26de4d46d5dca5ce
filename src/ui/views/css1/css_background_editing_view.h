#pragma once

#include <QJsonObject>
#include <optional>
#include <string>

#include "ui/views/base/css_property_editing_view.h"

// The Background page: colour, image, repeat, attachment and position of the current rule. Its
// table and items are data (resources/prototypes/views/css_background_editing_view.json); this
// class adds the page's rules: repeat and attachment are for an image, the vertical position
// follows a horizontal one, and background-position is shown in and written from two editors.
namespace vellicor::views {

class CssBackgroundEditingView : public CssPropertyEditingView {
public:
    CssBackgroundEditingView(const QJsonObject& data, QWidget* parent);

protected:
    // The position editors too hold no value.
    void clearView() override;
    // Repeat and attachment only while an image is set; the vertical position only beside a
    // horizontal one.
    void updateControls() override;
    // A position of two words goes to the two editors; any other, whole, to the horizontal one.
    void showValue(const PageTable::Row& row, const std::string& value) override;
    // Either position editor writes background-position: the horizontal value, then the vertical
    // one after a blank when there is one.
    std::optional<Change> changeOf(QWidget* control) const override;
};

} // namespace vellicor::views
