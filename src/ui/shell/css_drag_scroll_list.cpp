#include "ui/shell/css_drag_scroll_list.h"

#include <QKeyEvent>

#include "foundation/memory_within_reach.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "platform/window_builder.h"
#include "ui/preview/css_preview_view.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/views/css1/css1_views.h"
#include "ui/views/css2/css2_views.h"

namespace vellicor::shell {

void StatementListLines::setLines(document::StatementLines lines)
{
    beginResetModel();
    lines_ = std::move(lines);
    order_.clear();
    endResetModel();
}

QString StatementListLines::getLine(int row) const
{
    return platform::toQString(lines_.getLine(order_.empty() ? row + 1 : order_[static_cast<std::size_t>(row)]));
}

QVariant StatementListLines::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ToolTipRole && index.isValid() && index.row() < countLines())
        return getLine(index.row()).trimmed();
    return DragListLines::data(index, role);
}

void StatementListLines::applyOrder(const std::vector<int>& order)
{
    std::vector<int> ordered;
    ordered.reserve(order.size());
    for (int position : order)
        ordered.push_back(order_.empty() ? position : order_[static_cast<std::size_t>(position - 1)]);
    order_ = std::move(ordered);
}

CssDragScrollList::CssDragScrollList(QWidget* parent) : KelDragScrollList(parent, new StatementListLines)
{
    static constexpr std::pair<const char*, const char*> statementCommands[] = {
        {"Cut", "Cut Statement"},      {"Copy", "Copy Statement"},           {"Paste", "Paste Statement"},
        {"Clear", "Remove Statement"}, {"Duplicate", "Duplicate Statement"},
    };
    // The command is copied out of its pair: some compilers let no lambda capture a structured
    // binding.
    for (const auto& [operation, name] : statementCommands)
        addOperation(operation, [this, command = name](const foundation::OperationInputs& inputs) {
            platform::Window* window = platform::windowOf(this);
            return !window || window->perform(command, inputs);
        });
    addOperation("Select All", [this](const foundation::OperationInputs&) {
        std::vector<int> all;
        for (int line = 1; line <= count(); ++line)
            all.push_back(line);
        platform::Item(this).setSelectList(all);
        return true;
    });
}

void CssDragScrollList::setStatementLines(document::StatementLines lines)
{
    static_cast<StatementListLines*>(model())->setLines(std::move(lines));
}

void CssDragScrollList::updateMenus(platform::MenuBar& menubar, bool /*modal*/)
{
    menubar.setItemEnabled("Select All", true);
}

bool CssDragScrollList::moveItems(int pressed, int target, const std::vector<int>& dragged)
{
    // Moving the lines and the statements lists every row again: it takes the room kept back to
    // change the sheet, as the document's other changes do.
    const foundation::RoomKeptBack::Taken changing(foundation::RoomKeptBack::For::Changing);
    // A drag that leaves every line where it was asks nothing of the document.
    if (!KelDragScrollList::moveItems(pressed, target, dragged))
        return false;
    const std::vector<int> selection = platform::Item(this).getSelectList();
    if (auto* window = dynamic_cast<CssStyleSheetWindow*>(platform::windowOf(this)); window && !selection.empty())
        window->reorderStatements(selection.front(), dragged);
    return true;
}

void CssDragScrollList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        KelDragScrollList::keyPressEvent(event);
        // The fields follow the selection, so that an edit never reaches another statement than
        // the one they show.
        if (auto* window = dynamic_cast<CssStyleSheetWindow*>(platform::windowOf(this)))
            window->selectionChanged();
        return;
    }
    // Delete clears as the Edit menu's Clear does, which a statement must be selected for.
    if (event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        selectionModel()->hasSelection())
        (void)perform("Clear");
    event->accept(); // the list has no type-ahead and no other keys
}

void registerStyleSheetWindowItems()
{
    static const bool registered = [] {
        // The window's property pages.
        views::registerCss1Views();
        views::registerCss2Views();
        preview::registerPreviewViews();
        platform::registerItemClass("CSS Drag & Scroll List",
                                    [](const QJsonObject&, QWidget* parent) { return new CssDragScrollList(parent); });
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::shell
