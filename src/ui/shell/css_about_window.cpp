#include "ui/shell/css_about_window.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include "foundation/message_catalogue.h"
#include "platform/desktop.h"
#include "ui/shell/shell_accessibility.h"
#include "ui/shell/shell_pictures.h"

namespace vellicor::shell {

namespace {

// Draws the product picture into its label as the label is first painted. At start the splash
// stands over the main window, which is drawn first: the style sheet the user opened shows without
// waiting for the picture.
class PictureOnFirstPaint : public QObject {
public:
    explicit PictureOnFirstPaint(QLabel* picture) : QObject(picture) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* picture = static_cast<QLabel*>(watched);
            picture->removeEventFilter(this);
            picture->setPixmap(productPicture(picture->devicePixelRatioF()));
            deleteLater();
        }
        return false;
    }
};

} // namespace

CssAboutWindow::CssAboutWindow() : Window("CSS About Window")
{
    QMainWindow* frame = widget();
    frame->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The thin border the box has in place of a caption.
    frame->setObjectName("CSS About Window");
    frame->setStyleSheet("QMainWindow#CSS\\ About\\ Window { border: 1px solid palette(shadow); }");
    if (auto* picture = qobject_cast<QLabel*>(findWindowItem("Graphic Item").widget())) {
        picture->installEventFilter(new PictureOnFirstPaint(picture));
        picture->setAccessibleName("Vellicor");
    }
    nameItemsForAccessibility(*this);
    addOperation("Toggle Credits", [this](const foundation::OperationInputs&) {
        toggleCredits();
        return true;
    });
}

void CssAboutWindow::centreOverMainWindow()
{
    QWidget* shown = widget();
    QRect over;
    if (platform::Window* main = platform::getDesktop().getMainWindow(); main && main != this)
        over = main->widget()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    if (over.isValid())
        shown->move(over.center() - QPoint(shown->width() / 2, shown->height() / 2));
}

void CssAboutWindow::showModal()
{
    const platform::FloatingWindowsHidden palettes;
    centreOverMainWindow();
    modalWindow();
}

void CssAboutWindow::splash(std::chrono::milliseconds duration)
{
    const QRect address = findWindowItem("address").widget()->geometry();
    setSize(QSize(getSize().width(), address.bottom() + 1));
    centreOverMainWindow();
    open();
    QEventLoop wait;
    QTimer::singleShot(duration, &wait, &QEventLoop::quit);
    wait.exec();
    close();
}

bool CssAboutWindow::keyDown(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        findWindowItem("Button").click();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

void CssAboutWindow::toggleCredits()
{
    platform::Item panel = findWindowItem("Multiple View");
    platform::Item toggle = findWindowItem("Toggle");
    if (panel.getCurrentView() == "Credits") {
        toggle.setTitle(foundation::getMessage("Credits"));
        panel.setCurrentView("Thanks");
    } else {
        panel.setCurrentView("Credits");
        toggle.setTitle(foundation::getMessage("Thanks"));
    }
}

} // namespace vellicor::shell
