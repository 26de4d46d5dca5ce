/*
 * Copies the object name into the empty accessible name of each widget below the window, at any
 * depth, whose "vellicorItem" property is true.
 */
#include "ui/shell/shell_accessibility.h"

#include <QMainWindow>

#include "platform/window.h"

namespace vellicor::shell {

void nameItemsForAccessibility(platform::Window& window)
{
    for (QWidget* item : window.widget()->findChildren<QWidget*>())
        if (item->property("vellicorItem").toBool() && !item->objectName().isEmpty() &&
            item->accessibleName().isEmpty())
            item->setAccessibleName(item->objectName());
}

} // namespace vellicor::shell
