#include "ui/views/css1/css_background_editing_view.h"

#include <vector>

#include "foundation/text_routines.h"
#include "model/values/value_words.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kHorizontal = "Background Horizontal Position Property";
constexpr std::string_view kVertical = "Background Vertical Position Property";
// The row of background-position, which no control bears the name of.
constexpr std::string_view kPositionRow = "Background Position Property";

} // namespace

CssBackgroundEditingView::CssBackgroundEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{ }

void CssBackgroundEditingView::clearView()
{
    CssPropertyEditingView::clearView();
    item(kVertical).setValue("");
    item(kHorizontal).setValue("");
}

void CssBackgroundEditingView::updateControls()
{
    // Repeat and attachment place an image: without one they say nothing the user could see.
    // Any value that begins with an address is one, in whatever case and however many follow.
    const std::string image = item("Background Image Property").getValue();
    const bool hasImage = image.size() >= 4 && foundation::equalsIgnoringAsciiCase(image.substr(0, 4), "url(");
    item("Background Repeat Property").setActive(hasImage);
    item("Background Attachment Property").setActive(hasImage);
    // A vertical position stands only after a horizontal one, and not after a value kept whole as
    // written (three or four words), which it would turn into nonsense.
    const std::string horizontal = item(kHorizontal).getValue();
    item(kVertical).setActive(hasValue(horizontal) && values::splitValueWords(horizontal).size() == 1);
}

void CssBackgroundEditingView::showValue(const PageTable::Row& row, const std::string& value)
{
    if (row.itemName != kPositionRow) {
        CssPropertyEditingView::showValue(row, value);
        return;
    }
    // Split at its words, not its blanks: a calc() is one word with blanks inside.
    const std::vector<values::ValueWord> words = values::splitValueWords(value);
    const bool two = words.size() == 2 && words[0].kind != values::ValueWord::Kind::Comma &&
                     words[1].kind != values::ValueWord::Kind::Comma;
    item(kHorizontal).setValue(two ? words[0].text : value);
    item(kVertical).setValue(two ? words[1].text : "");
}

std::optional<CssPropertyEditingView::Change> CssBackgroundEditingView::changeOf(QWidget* control) const
{
    const std::string name = platform::fromQString(control->objectName());
    if (name != kHorizontal && name != kVertical)
        return CssPropertyEditingView::changeOf(control);
    const PageTable::Row* row = table().rowNamed(kPositionRow);
    if (!row)
        return std::nullopt;
    const std::string horizontal = item(kHorizontal).getValue();
    // Without a horizontal position there is none: the declaration goes, whatever the vertical
    // editor still shows.
    if (!hasValue(horizontal))
        return Change{row, ""};
    const std::string vertical = item(kVertical).getValue();
    return Change{row, hasValue(vertical) ? horizontal + " " + vertical : horizontal};
}

} // namespace vellicor::views
