#include "ui/preview/css_preview_view.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QSet>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

#include "platform/item.h"
#include "platform/text_conversion.h"
#include "platform/window_builder.h"

namespace vellicor::preview {

namespace {

QColor toQColor(const values::RgbColor& color) { return QColor::fromRgba64(color.red, color.green, color.blue); }

QFont::StyleHint styleHintOf(document::GenericFamily generic)
{
    switch (generic) {
    case document::GenericFamily::serif:
        return QFont::Serif;
    case document::GenericFamily::sansSerif:
        return QFont::SansSerif;
    case document::GenericFamily::cursive:
        return QFont::Cursive;
    case document::GenericFamily::fantasy:
        return QFont::Fantasy;
    case document::GenericFamily::monospace:
        return QFont::Monospace;
    case document::GenericFamily::none:
        break;
    }
    return QFont::AnyStyle;
}

Qt::Alignment alignmentOf(document::TextAlignment alignment)
{
    switch (alignment) {
    case document::TextAlignment::right:
        return Qt::AlignRight;
    case document::TextAlignment::center:
        return Qt::AlignHCenter;
    case document::TextAlignment::justify:
        return Qt::AlignJustify;
    case document::TextAlignment::left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

TextGraphic::TextGraphic(QWidget* parent) : QWidget(parent) { }

void TextGraphic::setText(const QString& text)
{
    text_ = text;
    setAccessibleDescription(text);
    update();
}

void TextGraphic::setTextFont(const QFont& font, bool drawn)
{
    font_ = font;
    drawn_ = drawn;
    update();
}

void TextGraphic::setTextColor(const QColor& color)
{
    color_ = color;
    update();
}

void TextGraphic::setTextAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void TextGraphic::paintEvent(QPaintEvent*)
{
    if (!drawn_)
        return;
    // A text document wraps, justifies and draws small capitals as a browser's text does.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font_);
    QTextOption option(alignment_);
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    QString text = text_;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    document.setPlainText(text);
    document.setTextWidth(width());
    QPainter painter(this);
    painter.setClipRect(rect());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color_);
    document.documentLayout()->draw(&painter, context);
}

CssPreviewView::CssPreviewView(const QJsonObject& data, QWidget* parent) : View(data, parent)
{
    look_ = document::resetPreviewLook();
}

void CssPreviewView::openView()
{
    View::openView();
    if (QWidget* container = getPreviewContainer())
        container->installEventFilter(this);
    // The items are new: they show the reset look until the style sheet sends the rule's properties.
    show(document::resetPreviewLook());
}

void CssPreviewView::editProperties(statements::CssDeclaration::PropertyList* properties)
{
    previewProperties(properties);
}

void CssPreviewView::previewProperties(const statements::CssDeclaration::PropertyList* properties)
{
    show(properties ? document::previewLook(*properties) : document::resetPreviewLook());
}

void CssPreviewView::show(const document::PreviewLook& look)
{
    look_ = look;
    if (TextGraphic* text = getPreviewItem()) {
        text->setText(platform::toQString(look.text));
        text->setTextFont(fontFor(look), look.pixelSize() >= 0.5);
        text->setTextColor(toQColor(look.color));
        text->setTextAlignment(alignmentOf(look.alignment));
    }
    if (QWidget* container = getPreviewContainer())
        container->update();
}

QColor CssPreviewView::getBackgroundColor() const { return toQColor(look_.background); }

QFont CssPreviewView::fontFor(const document::PreviewLook& look)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // The first family this system has, or the first generic family: what a browser draws with.
    // Asking the font database resolves the system's aliases ("Helvetica" for the sans-serif font it
    // stands for), at a tenth of a millisecond a name: a list of millions of names would hold the
    // page for many minutes. Past the first names, which are all a real list has, a name is looked
    // up among the installed families only.
    constexpr std::size_t kNamesAskedOf = 64;
    QSet<QString> installed;
    std::size_t asked = 0;
    for (const document::FontFamilyName& family : look.families) {
        if (family.generic != document::GenericFamily::none) {
            QFont generic;
            generic.setStyleHint(styleHintOf(family.generic));
            font.setFamily(generic.defaultFamily());
            font.setStyleHint(styleHintOf(family.generic));
            break;
        }
        const QString name = platform::toQString(family.name);
        if (asked == kNamesAskedOf)
            for (const QString& installedFamily : QFontDatabase::families())
                installed.insert(installedFamily.toCaseFolded());
        if (asked++ < kNamesAskedOf ? QFontDatabase::hasFamily(name) : installed.contains(name.toCaseFolded())) {
            font.setFamily(name);
            font.setStyleHint(QFont::AnyStyle);
            break;
        }
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(look.pixelSize()))));
    font.setWeight(static_cast<QFont::Weight>(look.weight));
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    font.setCapitalization(look.smallCaps ? QFont::SmallCaps : QFont::MixedCase);
    return font;
}

bool CssPreviewView::eventFilter(QObject* watched, QEvent* event)
{
    // The container draws its background and, over it, its border: a black pen a pixel wide.
    if (event->type() == QEvent::Paint && watched == getPreviewContainer()) {
        auto* container = static_cast<QWidget*>(watched);
        QPainter painter(container);
        painter.fillRect(container->rect(), getBackgroundColor());
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(container->rect().adjusted(0, 0, -1, -1));
    }
    return View::eventFilter(watched, event);
}

TextGraphic* CssPreviewView::getPreviewItem() const
{
    return dynamic_cast<TextGraphic*>(
        platform::findWindowItem(const_cast<CssPreviewView*>(this), "Preview Text").widget());
}

QWidget* CssPreviewView::getPreviewContainer() const
{
    return platform::findWindowItem(const_cast<CssPreviewView*>(this), "Preview Container").widget();
}

void registerPreviewViews()
{
    static const bool registered = [] {
        platform::registerItemClass("CSS Preview View", [](const QJsonObject& data, QWidget* parent) {
            return new CssPreviewView(data, parent);
        });
        platform::registerItemClass("Text Graphic",
                                    [](const QJsonObject&, QWidget* parent) { return new TextGraphic(parent); });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::preview
