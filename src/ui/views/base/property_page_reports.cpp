#include "ui/views/base/property_page_reports.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace vellicor::views {

namespace {
const QWidget* typed = nullptr;
}

PropertyPageReceiver* pageOf(const QWidget* item)
{
    for (QWidget* owner = item ? item->parentWidget() : nullptr; owner; owner = owner->parentWidget())
        if (auto* page = dynamic_cast<PropertyPageReceiver*>(owner))
            return page;
    return nullptr;
}

bool reportPropertyChange(QWidget* item)
{
    PropertyPageReceiver* page = pageOf(item);
    if (page)
        page->propertyChangeReported(item);
    return page != nullptr;
}

bool reportValueChanged(const QWidget* item)
{
    PropertyPageReceiver* page = pageOf(item);
    if (!page)
        return false;
    const QScopedValueRollback typing(typed, item);
    page->valueChangeReported();
    return true;
}

const QWidget* fieldBeingTyped() { return typed; }

} // namespace vellicor::views
