#include "ui/views/css1/css_text_style_editing_view.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "foundation/kel_object.h"
#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/statements/applied_values.h"
#include "model/values/value_words.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kDecorationClass = "CSS Text Decoration Property";
// The order in which the boxes are written, whatever the order of the clicks.
constexpr std::array<std::string_view, 5> kBoxes{"underline", "overline", "line-through", "blink", "none"};
constexpr std::string_view kNone = "none";

bool isBox(std::string_view name) { return std::ranges::find(kBoxes, name) != kBoxes.end(); }

} // namespace

CssTextStyleEditingView::CssTextStyleEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{ }

void CssTextStyleEditingView::clearView()
{
    CssPropertyEditingView::clearView();
    for (const std::string_view box : kBoxes)
        item(box).setChecked(false);
}

void CssTextStyleEditingView::updateControls()
{
    const bool lines = !item(kNone).isChecked();
    for (const std::string_view box : kBoxes)
        if (box != kNone)
            item(box).setActive(lines);
    // A system font gives the size, style, weight, variant and stretch of the system's font: while
    // one does, the controls would write what it overrides.
    for (const char* name :
         {"Size Property", "Style Property", "Weight Property", "Variant Property", "Stretch Property"}) {
        const PageTable::Row* row = table().rowNamed(name);
        const statements::AppliedValue applied = row ? appliedValue(*row) : statements::AppliedValue{};
        item(name).setActive(!applied.declaration || applied.own || applied.readable || !applied.value.empty());
    }
}

void CssTextStyleEditingView::showValue(const PageTable::Row& row, const std::string& value)
{
    if (row.className != kDecorationClass) {
        CssPropertyEditingView::showValue(row, value);
        return;
    }
    // Keywords are the same in any case; "inherit", or a value the boxes cannot say, ticks none.
    const std::vector<std::string> words = foundation::stringToList(foundation::asciiLower(value), " ");
    for (const std::string_view box : kBoxes)
        item(box).setChecked(std::ranges::find(words, box) != words.end());
}

std::optional<CssPropertyEditingView::Change> CssTextStyleEditingView::changeOf(QWidget* control) const
{
    const std::string name = platform::fromQString(control->objectName());
    if (!isBox(name))
        return CssPropertyEditingView::changeOf(control);
    const PageTable::Row* row = table().rowNamed("Text Decoration Property");
    if (!row)
        return std::nullopt;
    if (name == kNone && item(kNone).isChecked())
        return Change{row, std::string(kNone)};
    std::vector<std::string> ticked;
    for (const std::string_view box : kBoxes)
        if (item(box).isChecked())
            ticked.emplace_back(box);
    // What the rule says of the lines beside them that no box stands for (a style, a colour) stays
    // with the lines.
    bool kept = false;
    if (!ticked.empty())
        for (const values::ValueWord& word : values::splitValueWords(appliedValue(*row).value))
            if (!isBox(foundation::asciiLower(word.text)) &&
                !foundation::equalsIgnoringAsciiCase(word.text, "inherit")) {
                ticked.push_back(word.text);
                kept = true;
            }
    return Change{row, foundation::listToString(ticked, " "), kept};
}

} // namespace vellicor::views
