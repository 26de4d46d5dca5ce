#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QListView>
#include <QRect>
#include <QRegion>
#include <QString>
#include <vector>

#include "platform/window_builder.h"

namespace vellicor::widgets {

// Follows the mouse during one drag in a list: the outline of the dragged lines moves up and down
// with it, inside the list's frame (the limit), and the drag stays valid while the mouse is within
// the frame or up to the scroll boundary above or below it (the restriction). Rectangles and
// points are in the list's own coordinates.
class ScrollListDraggor {
public:
    static constexpr int scrollBoundary = 16;

    void open(const QRect& frame, const QRegion& region, QPoint mouseDown);
    // The mouse moved to `where`: the outline follows.
    void track(QPoint where);

    bool isValid() const { return valid_; }
    // How far the outline moved (vertically only); none when the drag is not valid.
    int getOffset() const { return valid_ ? offset_ : 0; }
    // The outline's area as it is now, or the empty region while the drag is not valid.
    QRegion getOutline() const;

private:
    QRect limitRect_;
    QRect restrictRect_;
    QRegion region_;
    QPoint mouseDownLoc_;
    int offset_ = 0;
    bool valid_ = true;
};

// The lines of a drag-and-scroll list: the list asks for a line only when it draws it.
class DragListLines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : countLines(); }
    QVariant data(const QModelIndex& index, int role) const override;

    // Puts the lines in a new order: the line now at position p (from 1) is the one that stood at
    // order[p - 1]. The selection and the current line stay on the lines they were on.
    void reorder(const std::vector<int>& order);

protected:
    virtual int countLines() const = 0;
    // The line at the row, counted from 0, in the order the lines are shown.
    virtual QString getLine(int row) const = 0;
    // Takes the new order into the lines' own store.
    virtual void applyOrder(const std::vector<int>& order) = 0;
};

// Lines held as texts, which the list's item operations set, add, change and remove.
class EntryLines final : public DragListLines {
public:
    using DragListLines::DragListLines;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

protected:
    int countLines() const override { return static_cast<int>(lines_.size()); }
    QString getLine(int row) const override { return lines_[static_cast<std::size_t>(row)]; }
    void applyOrder(const std::vector<int>& order) override;

private:
    std::vector<QString> lines_;
};

// A scroll list whose lines the user puts in order by dragging them up or down. A press on a
// line starts a drag unless it is a plain list click (in the list's rightmost 16 pixel columns,
// with Shift, or with another button); the selected lines are dragged when the press is on one of
// them, else the pressed line. On release over a line, the pressed line lands exactly on that
// line, up or down, the other dragged lines beside it in their order, the moved lines become the
// selection and the list's change behaviour runs. A release below the last line, more than 16
// pixels above or below the list, beside it, or where it was pressed is a plain click and moves
// nothing. The list's click behaviour has run at the press, as for any list. Several lines may be
// selected unless the data says "multiple": false.
class KelDragScrollList : public QListView, public platform::FinishingItem {
public:
    // The list's lines are `lines` (the list takes them) or, without, texts that its item
    // operations set.
    explicit KelDragScrollList(QWidget* parent, DragListLines* lines = nullptr);

    int count() const { return model()->rowCount(); }

    // The 1-based position of the line at that height of the list's viewport, or -1 below the
    // last line or for a list without lines. Every line counts as high as the first.
    int whichItem(int v) const;
    // The line's rectangle in the viewport; an empty one for a position off the list.
    QRect getItemRect(int position) const;
    // The old positions of the lines in their new order after the last move; empty after a
    // plain click.
    const std::vector<int>& getDragPermutation() const { return dragPermutation_; }

    void finishItem(const QJsonObject& data) override;

protected:
    // Moves the dragged lines (1-based, in list order) so that `pressed` lands on `target`;
    // answers whether anything moved. A list that must report the new order extends this.
    virtual bool moveItems(int pressed, int target, const std::vector<int>& dragged);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void processClick(const QMouseEvent& event);
    QPoint inList(QPoint viewportPoint) const;

    DragListLines* lines_;
    std::vector<int> dragPermutation_;
    bool dragging_ = false;
    int pressed_ = 0;
    QPoint pressPoint_;
    std::vector<int> dragged_;
    ScrollListDraggor draggor_;
};

} // namespace vellicor::widgets
