/*
 * Vets text on its way into a field before Qt's own handler inserts it. TextField does so in the
 * one function its pastes and drops share; QLineEdit has no such function to override, so
 * LineField checks in its key, drop and mouse handlers. What passes goes on to the base class
 * unchanged.
 */
#include "platform/text_field.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <limits>

#include "platform/dispatch.h"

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
    // The order matters: a null source stops at the first test, and data without text skips the
    // size check.
    if (holdsData(source) && (!source->hasText() || pastedTextFits(this, source->text())))
        QPlainTextEdit::insertFromMimeData(source);
}

LineField::LineField(QWidget* parent) : QLineEdit(parent) { setMaxLength(std::numeric_limits<int>::max()); }

void LineField::keyPressEvent(QKeyEvent* event)
{
    // A read-only field skips the check, since Qt pastes nothing into it.
    if (event->matches(QKeySequence::Paste) && !isReadOnly() && !pasteFits(this))
        return event->accept();
    QLineEdit::keyPressEvent(event);
}

void LineField::dropEvent(QDropEvent* event)
{
    const QMimeData* source = event->mimeData();
    // Ignoring the drop tells a source that is moving its text that nothing was taken.
    if (!isReadOnly() && source && source->hasText() && !pastedTextFits(this, source->text()))
        return event->ignore();
    QLineEdit::dropEvent(event);
}

void LineField::mouseReleaseEvent(QMouseEvent* event)
{
    // Where the desktop has one, the middle button pastes the text selected last.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() &&
        !pastedTextFits(this, clipboard->text(QClipboard::Selection)))
        return event->accept();
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace vellicor::platform
