#pragma once

#include <QJsonObject>

#include "ui/views/base/css_property_editing_view.h"

// The Page Break page: page-break-before, -after and -inside, widows, orphans and page of the
// current rule set. Its table and items are data
// (resources/prototypes/views/css_page_properties_editing_view.json); this class adds only that the
// page name field, a plain field in the page, writes page as the user types.
namespace vellicor::views {

class CssPagePropertiesEditingView : public CssPropertyEditingView {
public:
    CssPagePropertiesEditingView(const QJsonObject& data, QWidget* parent);

    // The page's only field reports here: the page name it holds is written.
    void valueHasChanged() override;
};

} // namespace vellicor::views
