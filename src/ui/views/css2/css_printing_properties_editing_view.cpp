/*
 * Maps a single size declaration onto three editors and back. On the way in, showValue spreads the
 * value over the Size, Width and Height items; on the way out, changeOf joins them again and names
 * the size row whichever of the three was changed. The size item holding kAbsolute links the two
 * directions: updateControls and changeOf both read it to decide whether the lengths count. For a
 * statement that fails showsPageRule, setUpView clears and disables the page instead of loading
 * it.
 */
#include "ui/views/css2/css_printing_properties_editing_view.h"

#include <algorithm>
#include <vector>

#include "document/css_style_sheet_1_2.h"
#include "foundation/kel_object.h"
#include "model/values/value_recognisers.h"
#include "model/values/value_words.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kSize = "Size Property";
constexpr std::string_view kWidth = "Width Property";
constexpr std::string_view kHeight = "Height Property";
constexpr std::string_view kCrop = "Crop Property";
// The size entry that stands for two lengths; no CSS value.
constexpr std::string_view kAbsolute = "absolute";
constexpr std::string_view kBothMarks = "crop and cross";

} // namespace

CssPrintingPropertiesEditingView::CssPrintingPropertiesEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{ }

bool CssPrintingPropertiesEditingView::showsPageRule() const
{
    // Without a style sheet the answer is no, so setUpView takes the clearing path.
    const document::CssStyleSheet12* document = getStyleSheet();
    return document && foundation::isOrIsADescendent(document->getCurrentStatement().get(), "CSS At Page Rule");
}

void CssPrintingPropertiesEditingView::clearView()
{
    CssPropertyEditingView::clearView();
    item(kHeight).setValue("");
    item(kWidth).setValue("");
}

void CssPrintingPropertiesEditingView::setUpView()
{
    if (showsPageRule())
        return CssPropertyEditingView::setUpView();
    // The values of the last @page rule would pass for this rule's.
    clearView();
    disableView();
}

void CssPrintingPropertiesEditingView::updateControls()
{
    // With any other size, a keyword or an empty one, both length editors go inactive and changeOf
    // ignores what they hold.
    const bool absolute = item(kSize).getValue() == kAbsolute;
    item(kWidth).setActive(absolute);
    item(kHeight).setActive(absolute);
}

void CssPrintingPropertiesEditingView::updateProperty(QWidget* changed)
{
    CssPropertyEditingView::updateProperty(changed);
    // Only the size item decides which editors are active, so a change of Width or Height needs no
    // refresh here.
    if (changed && changed->objectName() == platform::toQString(kSize) && takesChanges())
        updateControls();
}

void CssPrintingPropertiesEditingView::showValue(const PageTable::Row& row, const std::string& value)
{
    if (row.itemName == kCrop) {
        const std::vector<values::ValueWord> words = values::splitValueWords(value);
        // Either order of the two words counts as both marks; "crop" alone, or three words, is
        // shown as written.
        const bool both = words.size() == 2 && ((words[0].text == "crop" && words[1].text == "cross") ||
                                                (words[0].text == "cross" && words[1].text == "crop"));
        return CssPropertyEditingView::showValue(row, both ? std::string(kBothMarks) : value);
    }
    if (row.itemName != kSize)
        return CssPropertyEditingView::showValue(row, value);
    // One length makes a square page: both editors show it.
    const std::vector<values::ValueWord> words = values::splitValueWords(value);
    // The count is tested first because all_of is true for an empty list, and front() and back()
    // below need at least one word. "21cm" and "21cm 29.7cm" pass; "landscape" does not.
    const bool lengths = (words.size() == 1 || words.size() == 2) &&
                         std::ranges::all_of(
                             words, [](const values::ValueWord& word) { return values::stringIsLength(word.text); });
    if (!lengths) {
        // Empties the lengths so that those shown for an earlier size do not stay beside a
        // keyword.
        item(kWidth).setValue("");
        item(kHeight).setValue("");
        return CssPropertyEditingView::showValue(row, value);
    }
    item(kSize).setValue(std::string(kAbsolute));
    // For a single word, front() and back() are the same element: "20cm" fills both editors, and
    // changing Height to "30cm" then gives "20cm 30cm".
    item(kWidth).setValue(words.front().text);
    item(kHeight).setValue(words.back().text);
}

std::optional<CssPropertyEditingView::Change> CssPrintingPropertiesEditingView::changeOf(QWidget* control) const
{
    const std::string name = platform::fromQString(control->objectName());
    if (name == kCrop) {
        const std::string chosen = item(kCrop).getValue();
        // Undoes the mapping made in showValue; any other entry is written as it stands.
        return Change{table().rowNamed(kCrop), chosen == kBothMarks ? "crop cross" : chosen};
    }
    if (name != kSize && name != kWidth && name != kHeight)
        return CssPropertyEditingView::changeOf(control);
    // Width and Height have their changes written through the size row, so changing one length
    // rewrites the whole size value.
    const PageTable::Row* row = table().rowNamed(kSize);
    if (!row)
        return std::nullopt;
    const std::string size = item(kSize).getValue();
    if (size != kAbsolute)
        return Change{row, size};
    // Until both lengths are given there is no size to write: "absolute" itself is no CSS value,
    // and the rule keeps what it says.
    const std::string width = item(kWidth).getValue();
    const std::string height = item(kHeight).getValue();
    if (!hasValue(width) || !hasValue(height))
        return std::nullopt;
    // Width must come first, since showValue reads the first word back as the width.
    return Change{row, width + " " + height};
}

} // namespace vellicor::views
