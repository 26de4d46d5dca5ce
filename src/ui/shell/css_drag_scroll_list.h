#pragma once

#include <vector>

#include "document/statement_lines.h"
#include "foundation/operations.h"
#include "platform/menus.h"
#include "ui/widgets/kel_drag_scroll_list.h"

namespace vellicor::shell {

// The lines of the statement list: the document's, each made when the list draws it. A drag in a
// list that no window holds shows its lines in their new order until the document gives new ones.
class StatementListLines final : public widgets::DragListLines {
public:
    using DragListLines::DragListLines;
    void setLines(document::StatementLines lines);
    // A line too long for the list is read in its tooltip, whole unless it is wider than the screen.
    QVariant data(const QModelIndex& index, int role) const override;

protected:
    int countLines() const override { return lines_.count(); }
    QString getLine(int row) const override;
    void applyOrder(const std::vector<int>& order) override;

private:
    document::StatementLines lines_;
    // For each row shown, the row of the lines it shows, from 1; empty while they are in order.
    std::vector<int> order_;
};

// The statement list of the style-sheet window: its lines are the document's statements. While it
// has the focus, the Edit menu's Cut, Copy, Paste, Clear, Duplicate and Select All act on the
// selected statements through its window; a drag of lines reorders the statements. Of the keys
// only Up and Down reach it, Delete clears as the Edit menu does, and Enter is the window's.
class CssDragScrollList : public widgets::KelDragScrollList,
                          public foundation::OperationTarget,
                          public platform::MenuUpdating {
public:
    explicit CssDragScrollList(QWidget* parent);

    // Shows the document's lines; the selection is the window's to set again.
    void setStatementLines(document::StatementLines lines);
    void updateMenus(platform::MenuBar& menubar, bool modal) override;

protected:
    bool moveItems(int pressed, int target, const std::vector<int>& dragged) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Registers the item classes of the style-sheet window; the window does it before it is built.
void registerStyleSheetWindowItems();

} // namespace vellicor::shell
