#include "ui/widgets/kel_self_loading_items.h"

#include "foundation/message_catalogue.h"
#include "platform/item.h"

namespace vellicor::widgets {

namespace {

void loadCaption(QWidget* item)
{
    platform::Item caption(item);
    caption.setTitle(foundation::getMessage(caption.getTitle()));
}

} // namespace

KelSelfLoadingPushButton::KelSelfLoadingPushButton(QWidget* parent) : QPushButton("Button", parent)
{
    setAutoDefault(false);
}

void KelSelfLoadingPushButton::finishItem(const QJsonObject&) { loadCaption(this); }

KelSelfLoadingText::KelSelfLoadingText(QWidget* parent) : QLabel("Text", parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void KelSelfLoadingText::finishItem(const QJsonObject&) { loadCaption(this); }

} // namespace vellicor::widgets
