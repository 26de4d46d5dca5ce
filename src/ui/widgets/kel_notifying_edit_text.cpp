#include "ui/widgets/kel_notifying_edit_text.h"

#include "platform/dispatch.h"

namespace vellicor::widgets {

KelNotifyingEditText::KelNotifyingEditText(QWidget* parent) : platform::LineField(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { notifyWindow(); });
}

void KelNotifyingEditText::notifyWindow() { (void)platform::sendToWindow(platform::Item(this), "Field Has Changed"); }

} // namespace vellicor::widgets
