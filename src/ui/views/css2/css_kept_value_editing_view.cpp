/*
 * Writes a page's value into its declaration without losing a priority. An ordinary value goes
 * through writeProperty(); one with a priority, or one the class refuses, is put as text into a
 * declaration that is already generic.
 */
#include "ui/views/css2/css_kept_value_editing_view.h"

#include "foundation/text_routines.h"
#include "model/values/property_table.h"
#include "model/values/value_words.h"

namespace vellicor::views {

bool CssKeptValueEditingView::writeValue(const PageTable::Row& row, const std::string& text)
{
    const PropertyPtr held = propertyOfRow(row);
    const std::string heldValue = held ? foundation::propertyToValue(held->getValue()) : std::string();
    const values::PrioritisedValue prioritised = values::splitPriority(heldValue);
    // Tried on a new object, so the held declaration is untouched if the class refuses.
    const bool classHolds = !values::findPropertyClass(row.className)->make()->setValue(text).refusedSomething();
    if (classHolds && !prioritised.isImportant())
        return writeProperty(row, text);
    // Only a declaration kept as written holds a priority or a value its class cannot.
    if (!dynamic_cast<const values::CssGenericProperty*>(held.get()))
        return false;
    // With "!important" held, the text none becomes "none !important"; an empty text drops the
    // priority too, which leads to the removal below.
    const std::string value = text.empty()
                                  ? text
                                  : text + (prioritised.isImportant() ? " " : "") + std::string(prioritised.priority);
    if (value == heldValue)
        return false;
    if (value.empty()) {
        removeProperty(held);
    } else {
        held->setValue(value);
        propertyWasChanged(held);
    }
    return true;
}

} // namespace vellicor::views
