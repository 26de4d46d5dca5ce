// The yardstick of the launch benchmark: a minimal Qt MDI program, a main window with a menu bar
// and a document area holding one sub-window with a list, that ends as soon as the sub-window has
// been painted and put on the screen. Like the program, it opens maximised.

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget& watched) : watched_(watched) { }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && !quitting_ && widget &&
            (widget == &watched_ || watched_.isAncestorOf(widget))) {
            quitting_ = true;
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    QWidget& watched_;
    bool quitting_ = false;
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
