#include "ui/views/css1/css_size_property_editing_view.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/text_routines.h"
#include "platform/text_conversion.h"
#include "ui/views/base/declaration_change_task.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kPosition = "Position Property";
// The offsets the position rules, in the order their properties leave or come back. Overflow is not
// among them: it applies to every block box and replaced element, whatever its position.
constexpr std::array<std::string_view, 4> kOffsets{"Top Property", "Left Property", "Bottom Property",
                                                   "Right Property"};

// top, right, bottom and left apply to a positioned box. Whether the element is positioned is
// decided by every rule that matches it (a rule of handles often takes its position from another
// class): only a rule whose own position is static rules them out.
bool rulesOutOffsets(std::string_view position) { return foundation::equalsIgnoringAsciiCase(position, "static"); }

} // namespace

CssSizePropertyEditingView::CssSizePropertyEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{ }

void CssSizePropertyEditingView::updateControls()
{
    const std::string position = item(kPosition).getValue();
    for (const std::string_view name : kOffsets)
        item(name).setActive(!rulesOutOffsets(position));
}

void CssSizePropertyEditingView::updateProperty(QWidget* control)
{
    if (!control || platform::fromQString(control->objectName()) != kPosition) {
        CssPropertyEditingView::updateProperty(control);
        return;
    }
    const PageTable::Row* row = table().rowNamed(kPosition);
    // The entry already shown: the rule stays as it is and the sheet unchanged.
    const std::optional<std::string> position = row ? changedValue(*row) : std::nullopt;
    if (!position)
        return;
    postDeclarationChange(getStyleSheet(), "Change Position",
                          [this, position = *position] { changePosition(position); });
    updateControls();
}

void CssSizePropertyEditingView::changePosition(const std::string& position)
{
    if (const PageTable::Row* row = table().rowNamed(kPosition))
        writeProperty(*row, position);
    for (const std::string_view name : kOffsets) {
        const PageTable::Row* dependent = table().rowNamed(name);
        if (!dependent)
            continue;
        if (rulesOutOffsets(position)) {
            // Every declaration of it: an earlier one would come back into force.
            while (const PropertyPtr held = propertyOfRow(*dependent))
                removeProperty(held);
        } else if (!propertyOfRow(*dependent)) {
            // What the control still shows from before for this rule goes back.
            if (const std::string value = item(name).getValue(); hasValue(value))
                writeProperty(*dependent, value);
        }
    }
}

} // namespace vellicor::views
