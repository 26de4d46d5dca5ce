#pragma once

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QSize>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <vector>

namespace vellicor::platform {

// The edges of an item that follow its view when the view is resized.
enum FollowingEdge { FollowsTop = 1, FollowsLeft = 2, FollowsBottom = 4, FollowsRight = 8 };

// A view: a window item that holds items. Items placed by a frame keep it, and the edges that
// their data says follow the view (top and bottom follow its bottom edge, left and right its
// right edge) move with it when it is resized. A view whose data asks for a "column" or "row"
// layout lays its items out in that order instead, and a "grid" in the cells its items name.
class View : public QWidget {
    Q_OBJECT

public:
    View(const QJsonObject& data, QWidget* parent);

    // Fills the view with its items: those of its class's own prototype when the class has one,
    // so that every opening starts again from the prototype, else those of its data. A view class
    // of the program that overrides it calls this one first.
    virtual void openView();
    // Removes the items.
    void closeView();
    // The user leaves the page the view is: what its items hold and the document has not taken yet
    // is taken now, as leaving a field takes it, before the items go.
    virtual void leaveView() { }
    bool isOpen() const { return open_; }
    // The size its data gives it, so that a window or sub-window fits it.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeItems();

    QJsonObject data_;
    QSize designSize_;
    bool open_ = false;
};

// A tab control: one page view per tab, titled by the page data's "title", which scrolls when its
// items need more room than the tab control has. Only the current page is open: entering a page
// opens it afresh, leaving it closes it.
class TabControl : public QTabWidget {
    Q_OBJECT

public:
    TabControl(const QJsonObject& data, QWidget* parent);

    // Makes the page with that view name current; a name that no page has changes nothing.
    void tabToNamedPage(const QString& pageName);
    View* currentPage() const;
    // The page view of the tab, counted from 0; none past the end.
    View* pageAt(int index) const;

private:
    void enterPage(int index);

    // Each tab's page, in the order of the tabs.
    std::vector<QWidget*> pages_;
    View* open_ = nullptr;
    bool switching_ = false;
};

// A multiple view: sub-views of which one is shown at a time.
class MultipleView : public QStackedWidget {
    Q_OBJECT

public:
    MultipleView(const QJsonObject& data, QWidget* parent);

    void setCurrentView(const QString& viewName);
    QString getCurrentView() const;
};

// Panes side by side, the user moving the line between them: each of the data's "items" is a pane,
// which keeps at least its "minimumWidth". The last pane takes what the splitter gains or loses
// when its view is resized; the others keep their widths.
class Splitter : public QSplitter {
    Q_OBJECT

public:
    Splitter(const QJsonObject& data, QWidget* parent);
};

// A row of push buttons in the order the platform gives their roles, as its dialogs have them: each
// button's data names its "role" ("yes", "no", "accept", "reject", "destructive", "action",
// "apply", "reset" or "help"). A hidden button takes no room.
class ButtonBox : public QDialogButtonBox {
    Q_OBJECT

public:
    ButtonBox(const QJsonObject& data, QWidget* parent);
};

// A group frame around its items, which it lays out in a column, one under the other; titled by
// the data's "title" when it gives one. A view among them that lays out its own items does so
// without margins: the frame has its own.
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    GroupBox(const QJsonObject& data, QWidget* parent);
};

} // namespace vellicor::platform
