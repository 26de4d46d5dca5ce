#include "platform/views.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QJsonArray>
#include <QResizeEvent>
#include <QScrollArea>
#include <map>
#include <stdexcept>

#include "platform/field_left.h"
#include "platform/item.h"
#include "platform/prototypes.h"
#include "platform/text_conversion.h"
#include "platform/window_builder.h"

namespace vellicor::platform {

namespace {

// The size a view is designed at: its frame's, else the size its data gives.
QSize designSizeOf(const QJsonObject& data)
{
    const QRect frame = frameOf(data);
    return frame.isValid() ? frame.size() : sizeOf(data.value("size"));
}

QDialogButtonBox::ButtonRole roleOf(const QJsonObject& button)
{
    static const std::map<QString, QDialogButtonBox::ButtonRole> roles{
        {"yes", QDialogButtonBox::YesRole},
        {"no", QDialogButtonBox::NoRole},
        {"accept", QDialogButtonBox::AcceptRole},
        {"reject", QDialogButtonBox::RejectRole},
        {"destructive", QDialogButtonBox::DestructiveRole},
        {"action", QDialogButtonBox::ActionRole},
        {"apply", QDialogButtonBox::ApplyRole},
        {"reset", QDialogButtonBox::ResetRole},
        {"help", QDialogButtonBox::HelpRole},
    };
    const auto found = roles.find(button.value("role").toString());
    if (found == roles.end())
        throw std::runtime_error("the button \"" + fromQString(button.value("name").toString()) +
                                 "\" of a button box names no role a button can have");
    return found->second;
}

// An item of a grid stands in the cell its data gives ("cell": [row, column], counted from 0) and
// may span several ("span": [rows, columns]); items sharing a row are centred on it, so that a
// label stands level with the field beside it.
void placeInGrid(QGridLayout& grid, QWidget* widget, const QJsonObject& data)
{
    const QJsonArray cell = data.value("cell").toArray();
    const QJsonArray span = data.value("span").toArray();
    if (cell.size() != 2)
        throw std::runtime_error("the item \"" + fromQString(data.value("name").toString()) +
                                 "\" of a grid gives no cell [row, column]");
    grid.addWidget(widget, cell[0].toInt(), cell[1].toInt(), span.size() == 2 ? span[0].toInt() : 1,
                   span.size() == 2 ? span[1].toInt() : 1, Qt::AlignVCenter);
}

} // namespace

View::View(const QJsonObject& data, QWidget* parent) : QWidget(parent), data_(data), designSize_(designSizeOf(data)) { }

void View::openView()
{
    closeView();
    QJsonObject source = data_;
    const QString className = data_.value("class").toString();
    if (!className.isEmpty() && className != "View" && hasPrototype(fromQString(className))) {
        source = findPrototype(fromQString(className));
        if (!designSize_.isValid())
            designSize_ = designSizeOf(source);
    }
    const QString layout = source.value("layout").toString();
    QBoxLayout* box = nullptr;
    QGridLayout* grid = nullptr;
    if (layout == "column")
        box = new QVBoxLayout(this);
    else if (layout == "row")
        box = new QHBoxLayout(this);
    else if (layout == "grid")
        grid = new QGridLayout(this);
    // A row of buttons may stand at the right, as a dialog's OK and Cancel do.
    if (box && source.value("alignment").toString() == "right")
        box->addStretch();
    for (const QJsonValue& item : source.value("items").toArray()) {
        const QJsonObject itemData = item.toObject();
        QWidget* widget = buildItem(itemData, this);
        if (box)
            box->addWidget(widget, itemData.value("stretch").toInt(0));
        if (grid)
            placeInGrid(*grid, widget, itemData);
        // A page entered while the tab control shows is already visible: its new items are shown
        // with it, unless their data hides them.
        if (!widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->show();
    }
    // A view nested in another leaves the room around its items to the one that holds it.
    if (QWidget::layout() && !source.value("margins").toBool(true))
        QWidget::layout()->setContentsMargins(0, 0, 0, 0);
    // The cells keep to the top left: the room a grid does not need goes below and right of them.
    if (grid) {
        grid->setRowStretch(grid->rowCount(), 1);
        grid->setColumnStretch(grid->columnCount(), 1);
    }
    open_ = true;
    placeItems();
}

void View::closeView()
{
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    delete layout();
    open_ = false;
}

QSize View::sizeHint() const { return designSize_.isValid() && !layout() ? designSize_ : QWidget::sizeHint(); }

void View::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeItems();
}

void View::placeItems()
{
    if (layout() || !designSize_.isValid())
        return;
    const int grownDown = height() - designSize_.height();
    const int grownRight = width() - designSize_.width();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect frame = child->property("vellicorFrame").toRect();
        if (!frame.isValid())
            continue;
        const int follows = child->property("vellicorFollows").toInt();
        const int top = frame.top() + (follows & FollowsTop ? grownDown : 0);
        const int left = frame.left() + (follows & FollowsLeft ? grownRight : 0);
        const int bottom = frame.top() + frame.height() + (follows & FollowsBottom ? grownDown : 0);
        const int right = frame.left() + frame.width() + (follows & FollowsRight ? grownRight : 0);
        placeItem(child, QRect(left, top, std::max(0, right - left), std::max(0, bottom - top)));
    }
}

TabControl::TabControl(const QJsonObject& data, QWidget* parent) : QTabWidget(parent)
{
    for (const QJsonValue& value : data.value("items").toArray()) {
        const QJsonObject pageData = value.toObject();
        // The tab holds the page, which is given its scrolling room when it is first entered.
        auto* tab = new QWidget(this);
        (new QVBoxLayout(tab))->setContentsMargins(0, 0, 0, 0);
        pages_.push_back(buildPage(pageData, tab));
        addTab(tab, pageData.value("title").toString().replace('&', "&&"));
    }
    switching_ = true;
    setCurrentIndex(std::clamp(data.value("value").toInt(1), 1, std::max(1, count())) - 1);
    enterPage(currentIndex());
    switching_ = false;
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { enterPage(index); });
}

void TabControl::tabToNamedPage(const QString& pageName)
{
    for (int index = 0; index < count(); ++index) {
        if (pageAt(index)->objectName() == pageName) {
            switching_ = true;
            setCurrentIndex(index);
            switching_ = false;
            return;
        }
    }
}

View* TabControl::currentPage() const { return pageAt(currentIndex()); }

View* TabControl::pageAt(int index) const
{
    return index >= 0 && index < static_cast<int>(pages_.size()) ? qobject_cast<View*>(pages_[index]) : nullptr;
}

void TabControl::enterPage(int index)
{
    // A field of the page left behind is checked before its page closes.
    (void)checkFieldLeft(this);
    View* page = pageAt(index);
    if (open_ && open_ != page) {
        open_->leaveView();
        open_->closeView();
    }
    open_ = page;
    QWidget* tab = widget(index);
    if (page && tab && page->parentWidget() == tab) {
        // A page whose items need more room than the window gives it scrolls rather than squeezes
        // its fields or cuts them off.
        auto* scrolling = new QScrollArea(tab);
        scrolling->setFrameShape(QFrame::NoFrame);
        scrolling->setWidgetResizable(true);
        scrolling->setWidget(page);
        tab->layout()->addWidget(scrolling);
        scrolling->show();
    }
    if (page && !page->isOpen()) {
        page->openView();
        // Its items are there now: the page takes the room they need at once, scrolling if it must,
        // rather than when the event loop next lays it out.
        if (QLayout* items = page->layout()) {
            items->activate();
            page->resize(page->size().expandedTo(page->minimumSizeHint()));
        }
    }
    // Only a page the user chose is reported: a page chosen by code needs no notice.
    if (!switching_)
        Item(this).runBehaviour("click");
}

MultipleView::MultipleView(const QJsonObject& data, QWidget* parent) : QStackedWidget(parent)
{
    for (const QJsonValue& value : data.value("items").toArray())
        addWidget(buildItem(value.toObject(), this));
    if (data.contains("value"))
        setCurrentView(data.value("value").toString());
}

void MultipleView::setCurrentView(const QString& viewName)
{
    for (int index = 0; index < count(); ++index)
        if (widget(index)->objectName() == viewName)
            setCurrentIndex(index);
}

QString MultipleView::getCurrentView() const { return currentWidget() ? currentWidget()->objectName() : QString(); }

Splitter::Splitter(const QJsonObject& data, QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
    for (const QJsonValue& value : data.value("items").toArray()) {
        const QJsonObject paneData = value.toObject();
        QWidget* pane = buildItem(paneData, this);
        pane->setMinimumWidth(paneData.value("minimumWidth").toInt(0));
        addWidget(pane);
    }
    for (int pane = 0; pane < count(); ++pane)
        setStretchFactor(pane, pane == count() - 1 ? 1 : 0);
}

ButtonBox::ButtonBox(const QJsonObject& data, QWidget* parent) : QDialogButtonBox(parent)
{
    for (const QJsonValue& value : data.value("items").toArray()) {
        const QJsonObject buttonData = value.toObject();
        const QDialogButtonBox::ButtonRole role = roleOf(buttonData);
        auto* button = qobject_cast<QAbstractButton*>(buildItem(buttonData, this));
        if (!button)
            throw std::runtime_error("the button box holds \"" + fromQString(buttonData.value("name").toString()) +
                                     "\", which is not a button");
        addButton(button, role);
    }
}

GroupBox::GroupBox(const QJsonObject& data, QWidget* parent) : QGroupBox(parent)
{
    auto* column = new QVBoxLayout(this);
    for (const QJsonValue& value : data.value("items").toArray()) {
        QWidget* item = buildItem(value.toObject(), this);
        // The frame keeps the room around its items: a view that lays them out adds none.
        if (QLayout* inner = item->layout())
            inner->setContentsMargins(0, 0, 0, 0);
        column->addWidget(item);
    }
}

} // namespace vellicor::platform
