#include "platform/verify_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

#include "platform/desktop.h"
#include "platform/dispatch.h"

namespace vellicor::platform {

VerifyWindow::VerifyWindow(std::string_view className) : Window(className)
{
    addOperation("Make Choice", [this](const foundation::OperationInputs& inputs) {
        if (const Sender* sender = senderOf(inputs))
            choice_ = sender->item.getName();
        return close();
    });
}

std::string VerifyWindow::verify(std::string_view prompt)
{
    choice_ = "Cancel";
    findWindowItem("Verify Text").setValue(prompt);
    fitPrompt();
    centreOnMainWindow();
    modalWindow();
    return choice_;
}

bool VerifyWindow::keyDown(QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}

void VerifyWindow::fitPrompt()
{
    auto* text = qobject_cast<QLabel*>(findWindowItem("Verify Text").widget());
    if (!text)
        return;
    const int missing = text->heightForWidth(text->width()) - text->height();
    if (missing > 0)
        setSize(getSize() + QSize(0, missing));
}

void VerifyWindow::centreOnMainWindow()
{
    QRect area;
    if (Window* main = getDesktop().getMainWindow(); main && main != this)
        area = main->widget()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        setLocation(area.center() - QPoint(getSize().width() / 2, getSize().height() / 2));
}

} // namespace vellicor::platform
