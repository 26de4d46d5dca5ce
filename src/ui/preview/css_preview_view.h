#pragma once

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QString>
#include <QWidget>

#include "document/preview_look.h"
#include "document/style_sheet_window_port.h"
#include "platform/views.h"

namespace vellicor::preview {

// A graphic item that draws a text in one font, colour and alignment, wrapped to its width; the
// view behind it shows through.
class TextGraphic : public QWidget {
public:
    explicit TextGraphic(QWidget* parent);

    void setText(const QString& text);
    const QString& getText() const { return text_; }
    // A font whose pixel size is 0 draws nothing, as a browser draws a text of size 0.
    void setTextFont(const QFont& font, bool drawn);
    const QFont& getTextFont() const { return font_; }
    void setTextColor(const QColor& color);
    const QColor& getTextColor() const { return color_; }
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment getTextAlignment() const { return alignment_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QFont font_;
    bool drawn_ = true;
    QColor color_ = Qt::black;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

// The "Preview" page of the style-sheet window: the sample text "Preview Text" drawn with the text
// styles of the current rule inside the bordered "Preview Container". It edits nothing; each rule
// is drawn afresh from the reset look.
class CssPreviewView : public platform::View, public document::PropertyPageView {
public:
    CssPreviewView(const QJsonObject& data, QWidget* parent);

    void openView() override;
    // Draws the sample for the rule's properties; the reset look for no rule.
    void editProperties(statements::CssDeclaration::PropertyList* properties) override;
    void previewProperties(const statements::CssDeclaration::PropertyList* properties);

    const document::PreviewLook& getLook() const { return look_; }
    QColor getBackgroundColor() const;
    // The font the look asks for, as this system can draw it.
    static QFont fontFor(const document::PreviewLook& look);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextGraphic* getPreviewItem() const;
    QWidget* getPreviewContainer() const;
    void show(const document::PreviewLook& look);

    document::PreviewLook look_;
};

// Makes the preview page's item classes known, once.
void registerPreviewViews();

} // namespace vellicor::preview
