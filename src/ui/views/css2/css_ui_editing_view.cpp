/*
 * Remembers, between showing a rule and writing it, what the editors alone cannot tell. showValue
 * records which outline parts came from the shorthand and what followed the first file of a cursor
 * list. updateProperty uses the first record to drop a choice that changes nothing, and changeOf
 * uses the second to complete a new cursor file. clearView empties both, so that nothing of one
 * rule reaches the next.
 */
#include "ui/views/css2/css_ui_editing_view.h"

#include <memory>
#include <utility>
#include <vector>

#include "foundation/list_routines.h"
#include "model/values/properties/border_properties.h"
#include "model/values/property_table.h"
#include "model/values/value_words.h"
#include "platform/text_conversion.h"
#include "ui/views/base/css_url_editing_view.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kCursor = "Cursor Property";
constexpr std::string_view kOutline = "Outline Property";

} // namespace

CssUiEditingView::CssUiEditingView(const QJsonObject& data, QWidget* parent) : CssPropertyEditingView(data, parent) { }

void CssUiEditingView::clearView()
{
    cursorFallback_.clear();
    fromShorthand_.clear();
    CssPropertyEditingView::clearView();
}

void CssUiEditingView::showValue(const PageTable::Row& row, const std::string& value)
{
    if (row.itemName == kOutline) {
        const std::unique_ptr<values::CssProperty> outline = values::makeProperty(row.className);
        auto* edge = dynamic_cast<values::CssBorderEdgeProperty*>(outline.get());
        if (!edge || edge->setValue(value).refusedSomething())
            return; // kept as written: no part of it is sure
        const std::pair<std::string_view, std::string> parts[] = {{"Outline Color Property", edge->getColorValue()},
                                                                  {"Outline Style Property", edge->getStyleValue()},
                                                                  {"Outline Width Property", edge->getWidthValue()}};
        for (const auto& [editor, part] : parts) {
            item(editor).setValue(part);
            // Stores what the editor gives back rather than the part itself, because
            // updateProperty compares this text with a change read from the editor.
            fromShorthand_.insert_or_assign(std::string(editor), item(editor).getValue());
        }
        return;
    }
    // A longhand after the shorthand is what the editor shows.
    fromShorthand_.erase(row.itemName);
    if (row.itemName != kCursor)
        return CssPropertyEditingView::showValue(row, value);
    cursorFallback_.clear();
    std::vector<std::string> pieces = values::splitValueAtCommas(value);
    // A keyword, or a file with nothing after it, is shown whole and leaves the fallback empty.
    if (pieces.size() < 2 || !addressOfUrl(pieces.front()))
        return CssPropertyEditingView::showValue(row, value);
    // Copied before the erase, which removes that element. "url(a.cur), url(b.cur), pointer" shows
    // url(a.cur) and keeps "url(b.cur), pointer".
    const std::string first = pieces.front();
    pieces.erase(pieces.begin());
    cursorFallback_ = foundation::listToString(pieces, ", ");
    CssPropertyEditingView::showValue(row, first);
}

void CssUiEditingView::updateProperty(QWidget* control)
{
    if (!control || !takesChanges())
        return;
    if (const auto shown = fromShorthand_.find(platform::fromQString(control->objectName()));
        shown != fromShorthand_.end()) {
        // If the shorthand gave the width 2px, choosing 2px again ends here and no longhand is
        // written; 3px goes on.
        const std::optional<Change> change = changeOf(control);
        if (change && change->text == shown->second)
            return;
        // From here on the part is the user's own choice. If the record stayed, going from 2px to
        // 3px and back to 2px would drop the last step.
        fromShorthand_.erase(shown);
    }
    CssPropertyEditingView::updateProperty(control);
}

std::optional<CssPropertyEditingView::Change> CssUiEditingView::changeOf(QWidget* control) const
{
    // With "pointer" kept, a new url(b.cur) becomes "url(b.cur), pointer"; with nothing kept,
    // "url(b.cur), auto". Text that is no file address passes unchanged.
    std::optional<Change> change = CssPropertyEditingView::changeOf(control);
    // CSS reads a cursor file only with a keyword after it, for a browser that cannot use the file.
    if (change && change->row->itemName == kCursor && addressOfUrl(change->text))
        change->text += ", " + (cursorFallback_.empty() ? std::string("auto") : cursorFallback_);
    return change;
}

} // namespace vellicor::views
