#include "ui/views/base/nested_editors.h"

#include <QLabel>
#include <QLayout>

namespace vellicor::views {

platform::Item itemWithin(const QWidget* editor, std::string_view name)
{
    return platform::findWindowItem(const_cast<QWidget*>(editor), name);
}

void fitNestedEditor(QWidget& editor, const QWidget* ownNamed)
{
    if (QLayout* box = editor.layout())
        box->setContentsMargins(0, 0, 0, 0);
    if (editor.accessibleName().isEmpty())
        editor.setAccessibleName(editor.objectName());
    for (QWidget* view : editor.findChildren<QWidget*>()) {
        if (QLayout* box = view->layout())
            box->setContentsMargins(0, 0, 0, 0);
        if (auto* caption = qobject_cast<QLabel*>(view)) {
            caption->setWordWrap(false);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (view->property("vellicorItem").toBool() && !view->objectName().isEmpty() &&
            view->accessibleName().isEmpty())
            view->setAccessibleName(view == ownNamed ? view->objectName()
                                                     : editor.objectName() + " " + view->objectName());
    }
}

} // namespace vellicor::views
