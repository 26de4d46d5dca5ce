#include "platform/color_dialog.h"

#include <QColorDialog>

#include "platform/desktop.h"
#include "platform/modal_answers.h"
#include "platform/window.h"

namespace vellicor::platform {

std::optional<QColor> chooseColor(const QColor& initial)
{
    const FloatingWindowsHidden palettes;
    const ModalScope modal;
    Window* main = getDesktop().getMainWindow();
    QColorDialog dialog(initial, main ? main->widget() : nullptr);
    // A native dialog is another process's window, which no answer could reach.
    if (modal_answers::isEnabled())
        dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    modal_answers::arm(
        dialog, [&dialog] { return dialog.isVisible(); }, [&dialog] { dialog.reject(); });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

} // namespace vellicor::platform
