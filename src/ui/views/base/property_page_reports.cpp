#include "ui/views/base/property_page_reports.h"

#include <QWidget>

namespace vellicor::views {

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
        page->updateProperty(item);
    return page != nullptr;
}

bool reportValueChanged(const QWidget* item)
{
    PropertyPageReceiver* page = pageOf(item);
    if (page)
        page->valueHasChanged();
    return page != nullptr;
}

} // namespace vellicor::views
