#pragma once

#include <vector>

#include "foundation/operations.h"
#include "platform/menus.h"
#include "ui/widgets/kel_drag_scroll_list.h"

namespace vellicor::shell {

// The statement list of the style-sheet window: its lines are the document's statements. While it
// has the focus, the Edit menu's Cut, Copy, Paste, Clear and Duplicate act on the selected
// statements through its window; a drag of lines reorders the statements; of the keys only Up and
// Down reach it (Enter is the window's).
class CssDragScrollList : public widgets::KelDragScrollList,
                          public foundation::OperationTarget,
                          public platform::MenuUpdating {
public:
    explicit CssDragScrollList(QWidget* parent);

    void updateMenus(platform::MenuBar& menubar, bool modal) override;

protected:
    bool moveItems(int pressed, int target, const std::vector<int>& dragged) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Registers the item classes of the style-sheet window; the window does it before it is built.
void registerStyleSheetWindowItems();

} // namespace vellicor::shell
