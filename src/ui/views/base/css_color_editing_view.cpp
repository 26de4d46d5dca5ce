#include "ui/views/base/css_color_editing_view.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <algorithm>

#include "foundation/text_routines.h"
#include "model/values/color_conversions.h"
#include "model/values/value_recognisers.h"
#include "model/values/vocabulary.h"
#include "platform/color_dialog.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"
#include "ui/views/base/nested_editors.h"
#include "ui/views/base/property_page_reports.h"

namespace vellicor::views {

namespace {

// The swatch of a text that is no complete colour.
const QColor kNoColour = QColor::fromRgba64(56797, 56797, 56797);

QColor toQColor(const values::RgbColor& color) { return QColor::fromRgba64(color.red, color.green, color.blue); }

bool isKeywordChoice(std::string_view entry) { return entry == "inherit" || values::stringIsColorKeyword(entry); }

bool hasValue(std::string_view value) { return value.find_first_not_of(' ') != std::string_view::npos; }

} // namespace

bool CssHashColorEditText::isValidCharacter(QChar c) const
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool CssHashColorEditText::takes(const QString& typed) const
{
    const qsizetype kept = text().size() - (hasSelectedText() ? selectedText().size() : 0);
    return CssNotifyingEditText::takes(typed) && kept + typed.size() <= 6;
}

void CssHashColorEditText::refuseKey(const QString& typed)
{
    // The "#" typed first is the one the field stands after.
    if (typed.trimmed().isEmpty() || (typed == "#" && insertionPoint() == 0))
        return;
    tellRefusal("Hex Color Cant Take", typed);
}

void CssHashColorEditText::pasteText(const QString& text)
{
    // A colour copied with its "#" is taken: the field stands after the "#".
    if (text.startsWith('#') && insertionPoint() == 0 && takes(text.mid(1))) {
        (void)platform::pasteIntoLine(this, text.mid(1), [this] { tellNotifyee(); });
        return;
    }
    CssNotifyingEditText::pasteText(text);
}

void CssHashColorEditText::refusePaste(const QString& pasted)
{
    showRefusal("Hex Color Cant Take", {platform::fromQString(pasted)});
}

bool CssRgbColorEditText::isValidCharacter(QChar c) const { return (c >= '0' && c <= '9') || c == ',' || c == '%'; }

void CssRgbColorEditText::refuseKey(const QString& typed)
{
    if (!typed.trimmed().isEmpty())
        tellRefusal("Rgb Color Cant Take", typed);
}

void CssRgbColorEditText::refusePaste(const QString& pasted)
{
    showRefusal("Rgb Color Cant Take", {platform::fromQString(pasted)});
}

CssColorSwatch::CssColorSwatch(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setColor(Qt::white);
}

void CssColorSwatch::setColor(const QColor& color)
{
    // Each rule shown sets the colour: one it shows already is not drawn again.
    if (color == color_)
        return;
    color_ = color;
    setAccessibleDescription(color.name());
    update();
}

std::string CssColorSwatch::getItemValue() const { return platform::fromQString(color_.name()); }

void CssColorSwatch::setItemValue(std::string_view text)
{
    if (const QColor color(platform::toQString(text)); color.isValid())
        setColor(color);
}

QSize CssColorSwatch::sizeHint() const
{
    // As high as a field, so that it stands square beside one.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    const int side = style()
                         ->sizeFromContents(QStyle::CT_LineEdit, &frame,
                                            QSize(fontMetrics().height(), fontMetrics().height() + 2), this)
                         .height();
    return {side, side};
}

void CssColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect well = rect().adjusted(1, 1, -2, -2);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setBrush(isEnabled() ? color_ : color_.lighter(115));
    painter.drawRect(well);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

CssColorEditingView::CssColorEditingView(const QJsonObject& data, QWidget* parent) : CssEditingView(data, parent) { }

platform::Item CssColorEditingView::item(std::string_view name) const { return itemWithin(this, name); }

platform::Item CssColorEditingView::chooser() const
{
    std::optional<QPointer<QWidget>>& chooser = chooser_.current();
    if (!chooser) {
        // The chooser bears the property's name, so it is known by its place: the third item.
        chooser = nullptr;
        int place = 0;
        for (QObject* child : children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->property("vellicorItem").toBool())
                if (++place == 3) {
                    chooser = widget;
                    break;
                }
    }
    return platform::Item(*chooser);
}

void CssColorEditingView::finishItem(const QJsonObject& data)
{
    QString stem = objectName();
    if (stem.endsWith(" Property"))
        stem.chop(static_cast<int>(std::string_view(" Property").size()));
    platform::Item types = chooser();
    if (QWidget* widget = types.widget())
        widget->setObjectName(stem + " Type Chooser");
    std::vector<std::string> entries;
    if (data.value("inherit").toBool(true))
        entries.push_back("inherit");
    entries.push_back(" ");
    for (const std::string& keyword : values::getColorKeywords())
        entries.push_back(keyword);
    entries.insert(entries.end(), {"rgb", "#"});
    types.setItemList(entries);
    choose(" ");

    if (auto* box = qobject_cast<QComboBox*>(types.widget()))
        connect(box, &QComboBox::activated, this,
                [this, box] { changeValueType(platform::fromQString(box->currentText())); });
    if (auto* swatch = qobject_cast<QAbstractButton*>(item("Color").widget()))
        connect(swatch, &QAbstractButton::clicked, this, [this] { editColor(); });
    // The keyboard leaves the editor from its swatch too: a colour left typed for it is committed
    // then.
    watchLeaving(item("Color").widget());
    // Hidden, the fields keep their room, so that the chooser stays under the pointer. The room
    // the editor has beyond its needs goes to them: a colour kept as written may be long.
    if (QWidget* fields = item("Multiple View").widget()) {
        QSizePolicy policy = fields->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
        fields->setSizePolicy(policy);
    }
    for (const char* name : {"# Color Value", "RGB Color Value", "Keyword Color Value"}) {
        if (QWidget* field = item(name).widget()) {
            QSizePolicy policy = field->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            field->setSizePolicy(policy);
        }
    }
    fitNestedEditor(*this, types.widget());
}

void CssColorEditingView::clearView()
{
    if (auto* swatch = dynamic_cast<CssColorSwatch*>(item("Color").widget()))
        swatch->setColor(Qt::white);
    for (const char* name : {"# Color Value", "Keyword Color Value", "RGB Color Value"})
        item(name).setValue("");
    showFields(true);
    // The "#" and its field, as on fresh items: the form a rule shown before left in view (a colour
    // kept as written, an rgb()) is none of this rule's.
    item("Multiple View").setCurrentView("# View");
    choose(" ");
}

void CssColorEditingView::choose(const std::string& entry)
{
    chooser().setValue(entry);
    chosen_ = entry;
}

void CssColorEditingView::showFields(bool shown)
{
    // A colour shown by its name hides the fields, but the "#" before the hexadecimal one stays
    // in its place, as the label of that form the chooser offers.
    fieldsShown_ = shown;
    platform::Item fields = item("Multiple View");
    if (!shown)
        fields.setCurrentView("# View");
    for (const char* name : {"# Color Value", "RGB Color Value", "Keyword Color Value"})
        item(name).setVisible(shown);
    fields.setActive(shown);
}

void CssColorEditingView::switchToView(const std::string& kind)
{
    showFields(true);
    choose(kind);
    item("Multiple View").setCurrentView(kind + " View");
}

void CssColorEditingView::setColorItem(std::string_view text)
{
    QColor color = kNoColour;
    if (values::stringIsRgbColor(text))
        color = toQColor(values::scaleSrgbToRgbColor(text));
    else if (values::stringIsHashColor(text))
        color = toQColor(values::scaleFfToRgbColor(text));
    else if (values::stringIsColorKeyword(text))
        color = toQColor(values::convertKeywordToColor(text));
    if (auto* swatch = dynamic_cast<CssColorSwatch*>(item("Color").widget()))
        swatch->setColor(color);
}

void CssColorEditingView::setItemValue(std::string_view text)
{
    // " " is the blank choice of the pop-ups: no value, as the empty text.
    if (text.empty() || text == " ") {
        clearView();
        return;
    }
    const std::vector<std::string> offered = chooser().getItemList();
    const std::string lower = foundation::asciiLower(text);
    if (values::stringIsRgbColor(text)) {
        switchToView("rgb");
        std::string inner(text.substr(4, text.size() - 5));
        std::erase_if(inner, [](char c) { return foundation::isWhitespaceByte(static_cast<unsigned char>(c)); });
        item("RGB Color Value").setValue(inner);
    } else if (values::stringIsHashColor(text)) {
        item("# Color Value").setValue(text.substr(1));
        switchToView("#");
    } else if (isKeywordChoice(lower) && std::find(offered.begin(), offered.end(), lower) != offered.end()) {
        choose(lower);
        showFields(false);
    } else {
        // No item shows it: the keyword field holds it as written, and gives it back so.
        choose(" ");
        item("Keyword Color Value").setValue(text);
        showFields(true);
        item("Multiple View").setCurrentView("keyword View");
    }
    setColorItem(text);
}

std::string CssColorEditingView::getItemValue() const
{
    const std::string chosen = chooser().getValue();
    if (isKeywordChoice(chosen))
        return chosen;
    // The blank choice with the fields hidden: the digits behind the "#" are not shown, and no
    // value.
    if (!fieldsShown_)
        return "";
    const std::string shown = item("Multiple View").getCurrentView();
    if (shown == "keyword View") {
        // The field stands where the "#" one does: digits typed over a colour kept as written are
        // the colour they make there.
        const std::string typed = item("Keyword Color Value").getValue();
        return values::stringIsHashColor("#" + typed) ? "#" + typed : typed;
    }
    if (shown == "# View") {
        const std::string digits = item("# Color Value").getValue();
        return digits.empty() ? "" : "#" + digits;
    }
    if (shown == "rgb View") {
        const std::string parts = item("RGB Color Value").getValue();
        return parts.empty() ? "" : "rgb(" + parts + ")";
    }
    return " ";
}

void CssColorEditingView::changeValueType(const std::string& entry)
{
    const bool form = entry == "#" || entry == "rgb";
    QWidget* field = form ? item(entry == "#" ? "# Color Value" : "RGB Color Value").widget() : nullptr;
    // What the chooser showed already, a colour kept as written among them, stays.
    if (entry == chosen_) {
        if (field && field->isVisible())
            field->setFocus();
        return;
    }
    chosen_ = entry;
    if (form) {
        showFields(true);
        item("Multiple View").setCurrentView(entry + " View");
        if (field)
            field->setFocus();
        if (!hasValue(getItemValue())) {
            setColorItem("");
            return;
        }
    } else {
        // A choice replaces a colour that was shown as written.
        item("Keyword Color Value").setValue("");
        showFields(false);
    }
    updateOwner();
    setColorItem(getItemValue());
}

bool CssColorEditingView::makesValueWith(const QWidget* widget) const
{
    return widget && widget == item("Color").widget();
}

void CssColorEditingView::editColor()
{
    const auto* swatch = dynamic_cast<CssColorSwatch*>(item("Color").widget());
    const auto chosen = platform::chooseColor(swatch ? swatch->color() : QColor(Qt::white));
    if (!chosen)
        return;
    forgetLeftField();
    const QRgba64 rgb = chosen->rgba64();
    setItemValue(values::scaleRbgToFfColor({rgb.red(), rgb.green(), rgb.blue()}));
    updateOwner();
}

std::optional<std::string> CssColorEditingView::typedHalfWay() const
{
    if (!fieldsShown_ || isKeywordChoice(chooser().getValue()))
        return std::nullopt;
    // An empty field is no colour yet, which writes nothing; a keyword's field holds any text, which
    // the page judges.
    const std::string shown = item("Multiple View").getCurrentView();
    const std::string value = getItemValue();
    if (value.empty() || (shown == "# View" && values::stringIsHashColor(value)) ||
        (shown == "rgb View" && values::stringIsRgbColor(value)) || (shown != "# View" && shown != "rgb View"))
        return std::nullopt;
    return value;
}

void CssColorEditingView::valueHasChanged()
{
    // A colour of the "#" or rgb() form is written whole: "#ff00" or "rgb(255,0)" on the way to a
    // colour, or "rgb(50%,0,0)", which mixes the two kinds of part, are none a browser takes.
    if (!typedHalfWay())
        updateOwner();
    setColorItem(getItemValue());
}

void CssColorEditingView::editingFinished(QWidget* field)
{
    const std::optional<std::string> half = isEnabled() ? typedHalfWay() : std::nullopt;
    if (!half) {
        CssEditingView::editingFinished(field);
        return;
    }
    const bool hex = item("Multiple View").getCurrentView() == "# View";
    showRefusal(hex ? "Hex Color Not Whole" : "Rgb Color Not Whole", {*half});
    CssEditingView::editingRefused(field);
}

} // namespace vellicor::views
