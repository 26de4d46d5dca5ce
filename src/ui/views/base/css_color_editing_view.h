#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QJsonObject>
#include <QPointer>
#include <optional>
#include <string>
#include <string_view>

#include "platform/item.h"
#include "platform/window_builder.h"
#include "ui/views/base/css_edit_texts.h"
#include "ui/views/base/css_editing_view.h"

// The editor of one colour-valued property, nested in a page: a swatch of the colour ("Color",
// which opens the colour dialog), a type chooser (a colour keyword, "rgb" or "#") and the field of
// the hexadecimal or rgb() form. Every instance takes the same items from the class's prototype;
// its chooser is named after the property ("Background Color Property" has the "Background Color
// Type Chooser"). Each change the user makes is reported to the page at once.
namespace vellicor::views {

// The hexadecimal field: six hexadecimal digits at most. What else is typed or pasted is refused,
// and the user told why; a blank is only left out, and so is the "#" a colour begins with, which
// the field shows before it.
class CssHashColorEditText : public CssNotifyingEditText {
public:
    using CssNotifyingEditText::CssNotifyingEditText;
    bool isValidCharacter(QChar character) const override;
    bool takes(const QString& text) const override;

protected:
    void refuseKey(const QString& text) override;
    void refusePaste(const QString& text) override;
    void pasteText(const QString& text) override;
};

// The rgb() field: digits, "," and "%" only. What else is typed or pasted is refused, and the user
// told why; a blank is only left out.
class CssRgbColorEditText : public CssNotifyingEditText {
public:
    using CssNotifyingEditText::CssNotifyingEditText;
    bool isValidCharacter(QChar character) const override;

protected:
    void refuseKey(const QString& text) override;
    void refusePaste(const QString& text) override;
};

// The swatch: a button painted in the colour it shows. Its value is that colour as "#rrggbb",
// which is also what assistive technology is told.
class CssColorSwatch : public QAbstractButton, public platform::ValueItem {
public:
    explicit CssColorSwatch(QWidget* parent);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    std::string getItemValue() const override;
    void setItemValue(std::string_view text) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

class CssColorEditingView : public CssEditingView, public platform::ValueItem, public platform::FinishingItem {
public:
    CssColorEditingView(const QJsonObject& data, QWidget* parent);

    // Names the chooser after the property and fills it: "inherit" (unless the data says
    // "inherit": false), " ", the colour keywords, "rgb" and "#".
    void finishItem(const QJsonObject& data) override;
    // The empty text (or " ") clears. A colour the items cannot show exactly (rgba(), hsl(), var(), a name
    // the chooser lacks) is shown as written in the keyword field, and given back unchanged until
    // the user changes the editor.
    void setItemValue(std::string_view text) override;
    // The chosen keyword or "inherit"; else the shown field's text in its form ("#abc",
    // "rgb(1,2,3)"), the empty text for an empty field.
    std::string getItemValue() const override;

    // The user chose `entry` in the chooser. The entry shown chosen again changes nothing; "#" or
    // "rgb" with an empty field is no value yet, and the rule keeps its colour until one is typed.
    void changeValueType(const std::string& entry);
    // The user clicked the swatch: the colour dialog offers its colour. A colour chosen there is
    // the value, in place of what a field held typed; cancelled, the typing waits as it was.
    void editColor();
    // A colour typed and the swatch that opens the colour dialog make one value.
    bool makesValueWith(const QWidget* widget) const override;
    // The user changed the text of a field: the colour typed is written once it is whole, and the
    // swatch follows it, grey until then.
    void valueHasChanged() override;
    // The colour of the "#" or rgb() form typed so far, when it is no whole colour ("#ff00",
    // "rgb(255,0)", "rgb(50%,0,0)"); nothing otherwise.
    std::optional<std::string> typedHalfWay() const;
    // The user left a field after changing it: a colour typed in the "#" or rgb() form counts only
    // whole. Left half typed ("#12345", "rgb(1,2)"), it is refused with a message, and the rule
    // stays as it was.
    void editingFinished(QWidget* item) override;

private:
    platform::Item item(std::string_view name) const;
    platform::Item chooser() const;
    void clearView();
    void showFields(bool shown);
    void switchToView(const std::string& kind);
    void setColorItem(std::string_view text);
    void choose(const std::string& entry);

    // The chooser's entry as last set or chosen: the entry the user saw before choosing.
    std::string chosen_ = " ";
    // Whether the fields show: not while the chooser shows a colour by its name.
    bool fieldsShown_ = true;
    // The chooser, as found for that version of the items.
    mutable platform::KeptForItems<std::optional<QPointer<QWidget>>> chooser_;
};

} // namespace vellicor::views
