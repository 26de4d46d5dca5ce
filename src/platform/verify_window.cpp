#include "platform/verify_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

#include "platform/desktop.h"
#include "platform/dispatch.h"
#include "platform/views.h"

namespace vellicor::platform {

namespace {

// The size of an item placed by its frame in a view grown by `grown` since its data.
QSize shownSize(const QWidget& item, QSize grown)
{
    const QRect frame = item.property("vellicorFrame").toRect();
    const int follows = item.property("vellicorFollows").toInt();
    auto along = [follows](int size, int growth, int start, int end) {
        return size + (follows & end ? growth : 0) - (follows & start ? growth : 0);
    };
    return {along(frame.width(), grown.width(), FollowsLeft, FollowsRight),
            along(frame.height(), grown.height(), FollowsTop, FollowsBottom)};
}

} // namespace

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
    fitContent();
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

void VerifyWindow::fitContent()
{
    // The items take their frames, moved by the window's growth, only once the window shows: what
    // they need is measured against the sizes they will have then.
    const QSize grown = getSize() - getView().widget()->sizeHint();
    int wider = 0;
    if (QWidget* buttons = findWindowItem("Buttons").widget())
        wider = std::max(0, buttons->sizeHint().width() - shownSize(*buttons, grown).width());
    int taller = 0;
    if (auto* text = qobject_cast<QLabel*>(findWindowItem("Verify Text").widget())) {
        const QSize shown = shownSize(*text, grown + QSize(wider, 0));
        taller = std::max(0, text->heightForWidth(shown.width()) - shown.height());
    }
    if (wider > 0 || taller > 0)
        setSize(getSize() + QSize(wider, taller));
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
