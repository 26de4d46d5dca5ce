#include "platform/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <new>

#include "platform/text_conversion.h"

namespace vellicor::platform {

std::optional<std::string> SystemClipboard::getText() const
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return std::nullopt;
    return fromQString(text);
}

bool systemClipboardHasText()
{
    try {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void SystemClipboard::putText(std::string_view text) { QGuiApplication::clipboard()->setText(toQString(text)); }

} // namespace vellicor::platform
