#include "ui/widgets/kel_notifying_edit_text.h"

#include "platform/dispatch.h"
#include "platform/window.h"

namespace vellicor::widgets {

KelNotifyingEditText::KelNotifyingEditText(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { notifyWindow(); });
}

void KelNotifyingEditText::notifyWindow()
{
    platform::Window* window = platform::windowOf(this);
    if (!window)
        return;
    platform::Sender sender;
    sender.window = window;
    sender.item = platform::Item(this);
    (void)window->perform("Field Has Changed", {{}, sender});
}

} // namespace vellicor::widgets
