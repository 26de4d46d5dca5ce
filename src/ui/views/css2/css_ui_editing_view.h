#pragma once

#include <QJsonObject>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ui/views/base/css_property_editing_view.h"

// The Interface page: outline-style, outline-width, outline-color and cursor of the current rule
// set. Its table and items are data (resources/prototypes/views/css_ui_editing_view.json); this
// class adds its rules: the outline shorthand is shown in the three outline editors and never
// written, and a cursor list ('url(hand.cur), pointer') shows its first file in the cursor editor
// and keeps the rest, the fallback, when the user gives another file; a file given where the rule
// had none is written with the fallback auto.
namespace vellicor::views {

class CssUiEditingView : public CssPropertyEditingView {
public:
    CssUiEditingView(const QJsonObject& data, QWidget* parent);

    // An outline part chosen as the shorthand already gives it changes nothing.
    void updateProperty(QWidget* item) override;

protected:
    void clearView() override;
    // The shorthand's parts go to their editors; a cursor list's first file to the cursor editor.
    void showValue(const PageTable::Row& row, const std::string& value) override;
    // A cursor file is written with the fallback the rule gave it, or auto.
    std::optional<Change> changeOf(QWidget* control) const override;

private:
    // The outline parts shown from the shorthand, by editor, while no longhand was written.
    std::map<std::string, std::string, std::less<>> fromShorthand_;
    // What followed the first cursor file in the rule shown (", pointer"); empty for none.
    std::string cursorFallback_;
};

} // namespace vellicor::views
