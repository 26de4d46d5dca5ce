// The yardstick of the launch benchmark: a minimal Qt MDI program, a main window with a menu bar
// and a document area holding one sub-window with a list, that ends as soon as the sub-window has
// been painted and put on the screen. Like the program, it opens maximised.

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <cstdlib>

namespace {

// Ends the program once the watched widget has been painted and the window holding it put on the
// screen: painting happens while a window is exposed or updated, and the event is handled here to
// know when that is done.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget& watched) : watched_(watched) { }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget && (widget == &watched_ || watched_.isAncestorOf(widget)))
            painted_ = true;
        if ((event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) && !handling_) {
            handling_ = true;
            const bool handled = object->event(event);
            handling_ = false;
            if (painted_)
                std::_Exit(0);
            return handled;
        }
        return false;
    }

private:
    QWidget& watched_;
    bool painted_ = false;
    bool handling_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("File");
    file->addAction("Open...");
    file->addAction("Quit", &application, &QApplication::quit);
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* list = new QListWidget;
    list->addItems({"body", "h1, h2, h3", "p", "a:link", "a:visited"});
    QMdiSubWindow* sub = area->addSubWindow(list);
    sub->setWindowTitle("untitled.css");
    QuitAfterFirstPaint quit(*sub);
    application.installEventFilter(&quit);
    window.showMaximized();
    return application.exec();
}
