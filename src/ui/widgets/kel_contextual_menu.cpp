#include "ui/widgets/kel_contextual_menu.h"

#include <QMenu>

#include "platform/prototypes.h"
#include "platform/window.h"

namespace vellicor::widgets {

KelContextualMenu::KelContextualMenu(std::string_view className) : Menu(className)
{
    // The menu shows exactly the entries it keeps: the rules for separators are its own.
    widget()->setSeparatorsCollapsible(false);
    addOperation("What's This", [this](const foundation::OperationInputs&) {
        whatsThis();
        return true;
    });
}

void KelContextualMenu::open(platform::Window* owner)
{
    setOwner(owner);
    open_ = true;
}

void KelContextualMenu::close()
{
    widget()->hide();
    setOwner(nullptr);
    open_ = false;
}

void KelContextualMenu::reloadItems()
{
    while (countItems() > 0)
        deleteItem(1);
    appendItems(platform::findPrototype(getClassName()).value("items").toArray());
    for (platform::MenuItem* item : getBehaviors())
        item->action()->setEnabled(false);
}

void KelContextualMenu::display(QPoint screenWhere)
{
    if (!open_)
        return;
    if (platform::Window* owner = getOwner())
        location_ = owner->getView().widget()->mapFromGlobal(screenWhere);
    removeDisabledItems();
    removeMultipleSeperators();
    if (countItems() == 0)
        return;
    widget()->popup(screenWhere);
}

void KelContextualMenu::removeDisabledItems()
{
    // From the last to the first, so that each position still names its entry. An item whose
    // title is "-" stays.
    for (int position = countItems(); position >= 1; --position) {
        const platform::MenuItem* item = itemAt(position);
        if (item && item->getTitle() != "-" && !item->isEnabled())
            deleteItem(position);
    }
}

void KelContextualMenu::removeMultipleSeperators()
{
    for (int position = countItems(); position >= 2; --position)
        if (!itemAt(position) && !itemAt(position - 1))
            deleteItem(position);
    if (countItems() > 0 && !itemAt(countItems()))
        deleteItem(countItems());
}

void KelContextualMenu::whatsThis()
{
    if (platform::Window* owner = getOwner())
        (void)owner->perform("What's This");
}

} // namespace vellicor::widgets
