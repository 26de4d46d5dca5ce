#include "platform/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/text_conversion.h"

namespace vellicor::platform {

std::optional<std::string> SystemClipboard::getText() const
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return std::nullopt;
    return fromQString(text);
}

void SystemClipboard::putText(std::string_view text) { QGuiApplication::clipboard()->setText(toQString(text)); }

} // namespace vellicor::platform
