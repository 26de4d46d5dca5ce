#include "ui/views/base/nested_editors.h"

#include <QLabel>
#include <QLayout>

#include "platform/window_builder.h"
#include "ui/views/base/css_color_editing_view.h"
#include "ui/views/base/css_url_editing_view.h"

namespace vellicor::views {

void registerNestedEditors()
{
    static const bool registered = [] {
        platform::registerItemClass("CSS Color Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssColorEditingView(data, parent);
        });
        platform::registerItemClass("CSS Color Swatch",
                                    [](const QJsonObject&, QWidget* parent) { return new CssColorSwatch(parent); });
        platform::registerItemClass("CSS # Color Edit Text", [](const QJsonObject&, QWidget* parent) {
            return new CssHashColorEditText(parent);
        });
        platform::registerItemClass("CSS rgb Color Edit Text", [](const QJsonObject&, QWidget* parent) {
            return new CssRgbColorEditText(parent);
        });
        platform::registerItemClass("CSS URL Editing View", [](const QJsonObject& data, QWidget* parent) {
            return new CssUrlEditingView(data, parent);
        });
        return true;
    }();
    (void)registered;
}

platform::Item itemWithin(const QWidget* editor, std::string_view name)
{
    return platform::findWindowItem(const_cast<QWidget*>(editor), name);
}

void fitNestedEditor(QWidget& editor)
{
    QList<QWidget*> views = editor.findChildren<QWidget*>();
    views.prepend(&editor);
    for (QWidget* view : views) {
        if (QLayout* box = view->layout())
            box->setContentsMargins(0, 0, 0, 0);
        if (auto* caption = qobject_cast<QLabel*>(view)) {
            caption->setWordWrap(false);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (view->property("vellicorItem").toBool() && !view->objectName().isEmpty() &&
            view->accessibleName().isEmpty())
            view->setAccessibleName(view->objectName());
    }
}

} // namespace vellicor::views
