#include "ui/widgets/kel_drag_scroll_list.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <numeric>

#include "platform/dispatch.h"
#include "platform/item.h"

namespace vellicor::widgets {

namespace {

// The lines a drag shows as its outline and the moved lines' width: two pixels.
constexpr int outlineWidth = 2;
// The list's vertical scroll bar takes its rightmost columns, where a press never drags.
constexpr int scrollBarWidth = 16;

// A line as the list or its tooltip shows it: of a line longer than any list is wide, its first
// 2,000 characters and an ellipsis. Qt lays out a whole line to show any of it.
QString readableBeginning(QString line)
{
    constexpr qsizetype kLongestShown = 2000;
    if (line.size() > kLongestShown) {
        // Never between the two halves of a character.
        line.truncate(line.at(kLongestShown - 1).isHighSurrogate() ? kLongestShown - 1 : kLongestShown);
        line += QChar(0x2026);
    }
    return line;
}

// Draws a line as the list's own drawing does, but of a line longer than any list is wide only its
// beginning and an ellipsis: Qt shapes the whole text of a line to cut it at the list's edge, which
// takes seconds for the line of a selector of a million classes, each time the list is drawn. A
// line's tooltip, likewise, shows what of it can be read across the screen.
class LongLineDrawing : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const QString tip = index.isValid() && event->type() == QEvent::ToolTip ? index.data(Qt::ToolTipRole).toString()
                                                                                : QString();
        if (tip.isEmpty())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // Qt's tooltip is one line of plain text: wider than the screen, it is put at the screen's
        // edge with the rest cut off. The room its frame takes is left beside it. Only the line's
        // readable beginning is measured, as measuring lays out the whole text.
        constexpr int kTooltipFrame = 32;
        const QScreen* screen = view->screen();
        const int width = (screen ? screen->availableGeometry().width() : 640) - kTooltipFrame;
        const QRect line = view->visualRect(index);
        QToolTip::showText(
            event->globalPos(),
            platform::toolTipShowing(
                QFontMetrics(QToolTip::font()).elidedText(readableBeginning(tip), Qt::ElideRight, width)),
            view->viewport(), QRect(view->viewport()->mapToGlobal(line.topLeft()), line.size()));
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = readableBeginning(option->text);
    }
};

} // namespace

void ScrollListDraggor::open(const QRect& frame, const QRegion& region, QPoint mouseDown)
{
    limitRect_ = frame;
    restrictRect_ = frame.adjusted(0, -scrollBoundary, 0, scrollBoundary);
    region_ = region;
    mouseDownLoc_ = mouseDown;
    offset_ = 0;
    valid_ = true;
}

void ScrollListDraggor::track(QPoint where)
{
    valid_ = restrictRect_.contains(where);
    // The outline moves up and down only, and never leaves the list.
    const QRect bounds = region_.boundingRect();
    const int highest = limitRect_.top() - bounds.top();
    const int lowest = limitRect_.bottom() - bounds.bottom();
    offset_ = std::clamp(where.y() - mouseDownLoc_.y(), std::min(highest, 0), std::max(lowest, 0));
}

QRegion ScrollListDraggor::getOutline() const
{
    if (!valid_)
        return {};
    const QRegion moved = region_.translated(0, offset_);
    QRegion inside = moved;
    for (const QPoint step :
         {QPoint(outlineWidth, 0), QPoint(-outlineWidth, 0), QPoint(0, outlineWidth), QPoint(0, -outlineWidth)})
        inside &= moved.translated(step);
    return moved - inside;
}

QVariant DragListLines::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= countLines() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return getLine(index.row());
}

void DragListLines::reorder(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged();
    std::vector<int> rowNow(order.size());
    for (std::size_t position = 0; position < order.size(); ++position)
        rowNow[static_cast<std::size_t>(order[position] - 1)] = static_cast<int>(position);
    applyOrder(order);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& held : before)
        after.append(static_cast<std::size_t>(held.row()) < rowNow.size()
                         ? index(rowNow[static_cast<std::size_t>(held.row())])
                         : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

bool EntryLines::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= countLines() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    lines_[static_cast<std::size_t>(index.row())] = value.toString();
    emit dataChanged(index, index);
    return true;
}

bool EntryLines::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > countLines())
        return false;
    beginInsertRows(parent, row, row + count - 1);
    lines_.insert(lines_.begin() + row, static_cast<std::size_t>(count), QString());
    endInsertRows();
    return true;
}

bool EntryLines::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row + count > countLines())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    lines_.erase(lines_.begin() + row, lines_.begin() + row + count);
    endRemoveRows();
    return true;
}

void EntryLines::applyOrder(const std::vector<int>& order)
{
    std::vector<QString> ordered;
    ordered.reserve(order.size());
    for (int position : order)
        ordered.push_back(std::move(lines_[static_cast<std::size_t>(position - 1)]));
    lines_ = std::move(ordered);
}

KelDragScrollList::KelDragScrollList(QWidget* parent, DragListLines* lines)
    : QListView(parent), lines_(lines ? lines : new EntryLines)
{
    lines_->setParent(this);
    setModel(lines_);
    // Every line is as high as the first: the list lays out a million lines without asking each.
    setUniformItemSizes(true);
    setItemDelegate(new LongLineDrawing(this));
}

void KelDragScrollList::finishItem(const QJsonObject& data)
{
    if (!data.contains("multiple"))
        setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QPoint KelDragScrollList::inList(QPoint viewportPoint) const { return viewport()->mapTo(this, viewportPoint); }

QRect KelDragScrollList::getItemRect(int position) const
{
    if (position < 1 || position > count())
        return {};
    return visualRect(model()->index(position - 1, 0));
}

int KelDragScrollList::whichItem(int v) const
{
    const int lines = count();
    if (lines == 0)
        return -1;
    const QRect last = getItemRect(lines);
    if (!(last.top() + last.height() > v))
        return -1;
    const QRect first = getItemRect(1);
    if (first.height() <= 0)
        return -1;
    // Division truncates toward zero: less than a line above the first line still counts as it.
    return (v - first.top()) / first.height() + 1;
}

void KelDragScrollList::mousePressEvent(QMouseEvent* event)
{
    // The list selects as usual, and the click behaviour runs, before a drag may start.
    QListView::mousePressEvent(event);
    processClick(*event);
}

void KelDragScrollList::processClick(const QMouseEvent& event)
{
    dragging_ = false;
    const QPoint where = event.position().toPoint();
    const QRect dragArea(0, 0, width() - scrollBarWidth, height());
    const bool mayDrag = dragArea.contains(inList(where)) && event.button() == Qt::LeftButton &&
                         !(event.modifiers() & Qt::ShiftModifier) && (event.buttons() & Qt::LeftButton);
    const int pressed = mayDrag ? whichItem(where.y()) : -1;
    if (pressed < 1) {
        dragPermutation_.clear();
        return;
    }
    std::vector<int> selected = platform::Item(this).getSelectList();
    dragged_ = std::find(selected.begin(), selected.end(), pressed) != selected.end() ? selected
                                                                                      : std::vector<int>{pressed};
    QRegion region;
    for (int position : dragged_)
        region += getItemRect(position).translated(viewport()->pos());
    draggor_.open(rect(), region, inList(where));
    pressed_ = pressed;
    pressPoint_ = where;
    dragging_ = true;
}

void KelDragScrollList::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return QListView::mouseMoveEvent(event);
    draggor_.track(inList(event->position().toPoint()));
    viewport()->update();
    event->accept();
}

void KelDragScrollList::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) {
        dragPermutation_.clear();
        return QListView::mouseReleaseEvent(event);
    }
    dragging_ = false;
    const QPoint where = event->position().toPoint();
    draggor_.track(inList(where));
    viewport()->update();
    if (draggor_.getOffset() != 0 && moveItems(pressed_, whichItem(where.y()), dragged_)) {
        // The press is over: the list no longer tracks a selection by the mouse.
        setState(NoState);
        event->accept();
        // The press ran the click behaviour before anything moved: the new order is told now.
        platform::runItemBehaviour(platform::Item(this), "change");
        return;
    }
    // A drag that moved nothing is a plain click on the pressed line, wherever the mouse ended.
    dragPermutation_.clear();
    QMouseEvent release(event->type(), pressPoint_, viewport()->mapToGlobal(pressPoint_), event->button(),
                        event->buttons(), event->modifiers());
    QListView::mouseReleaseEvent(&release);
}

bool KelDragScrollList::moveItems(int pressed, int target, const std::vector<int>& dragged)
{
    const int lines = count();
    const int moving = static_cast<int>(dragged.size());
    if (target <= 0 || dragged.empty() || moving > lines ||
        std::ranges::any_of(dragged, [lines](int p) { return p < 1 || p > lines; }))
        return false;
    const int before = static_cast<int>(
        std::count_if(dragged.begin(), dragged.end(), [pressed](int p) { return p < pressed; }));
    const int first = std::clamp(target - before, 1, lines - moving + 1);

    // Marked rather than searched for: every line of a long list may be dragged.
    std::vector<bool> isDragged(static_cast<std::size_t>(lines) + 1);
    for (int position : dragged)
        isDragged[static_cast<std::size_t>(position)] = true;
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(lines));
    for (int position = 1; position <= lines; ++position)
        if (!isDragged[static_cast<std::size_t>(position)])
            order.push_back(position);
    order.insert(order.begin() + (first - 1), dragged.begin(), dragged.end());
    std::vector<int> unchanged(static_cast<std::size_t>(lines));
    std::iota(unchanged.begin(), unchanged.end(), 1);
    if (order == unchanged)
        return false;

    lines_->reorder(order);
    std::vector<int> moved;
    for (int i = 0; i < moving; ++i)
        moved.push_back(first + i);
    platform::Item(this).setSelectList(moved);
    dragPermutation_ = std::move(order);
    return true;
}

void KelDragScrollList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!dragging_)
        return;
    QPainter painter(viewport());
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect& part : draggor_.getOutline().translated(-viewport()->pos()))
        painter.fillRect(part, QColor(0xc0, 0xc0, 0xc0));
}

} // namespace vellicor::widgets
