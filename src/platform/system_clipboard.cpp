#include "platform/system_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>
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

namespace {
const QString ownFormat = QStringLiteral("application/x-vellicor-statements");
}

void SystemClipboard::claim()
{
    QByteArray mark = QByteArray::number(QCoreApplication::applicationPid()) + ' ' + QByteArray::number(claims_ + 1);
    auto data = std::make_unique<QMimeData>();
    data->setData(ownFormat, mark);
    QGuiApplication::clipboard()->setMimeData(data.release());
    mark_ = std::move(mark);
    ++claims_;
}

bool SystemClipboard::isClaimed() const
{
    if (mark_.isEmpty())
        return false;
    try {
        // Where the system tells who owns the clipboard, what the program owns is its own (the mark,
        // or a field's cut or copy since); where it does not (Qt's offscreen platform), the mark
        // tells it, and so it does when a clipboard manager took the contents over whole.
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->ownsClipboard())
            return true;
        const QMimeData* data = clipboard->mimeData();
        return data && data->hasFormat(ownFormat) && data->data(ownFormat) == mark_;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace vellicor::platform
