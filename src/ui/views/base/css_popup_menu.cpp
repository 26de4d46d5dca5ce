#include "ui/views/base/css_popup_menu.h"

namespace vellicor::views {

void CssPopupMenu::finishItem(const QJsonObject&)
{
    // The entry the data chose stays chosen.
    if (findText("inherit", Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        insertItem(0, "inherit");
}

} // namespace vellicor::views
