#include "platform/text_field.h"

#include <QMimeData>

namespace vellicor::platform {

namespace {

bool holdsData(const QMimeData* source) { return source && !source->formats().isEmpty(); }

} // namespace

bool TextField::canInsertFromMimeData(const QMimeData* source) const
{
    return holdsData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextField::insertFromMimeData(const QMimeData* source)
{
    if (holdsData(source))
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace vellicor::platform
