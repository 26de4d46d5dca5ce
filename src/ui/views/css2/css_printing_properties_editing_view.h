#pragma once

#include <QJsonObject>
#include <optional>
#include <string>

#include "ui/views/base/css_property_editing_view.h"

// The Printing page: the page box of an @page rule (its margins, size and printers' marks). It is
// the one page that edits an @page rule and the one that edits nothing else. Its table and items
// are data (resources/prototypes/views/css_printing_properties_editing_view.json); this class adds
// its rules: size is a keyword or, as "absolute", the two lengths of the Width and Height editors,
// and marks "crop cross" shows as "crop and cross".
namespace vellicor::views {

class CssPrintingPropertiesEditingView : public CssPropertyEditingView {
public:
    CssPrintingPropertiesEditingView(const QJsonObject& data, QWidget* parent);

    // A choice that writes nothing yet ("absolute" before both lengths are given) still enables
    // the editors it calls for.
    void updateProperty(QWidget* item) override;

protected:
    // Width and height are empty too.
    void clearView() override;
    // A rule set that is no @page rule has no page box: the page stays cleared and inactive.
    void setUpView() override;
    // Width and height only for an absolute size.
    void updateControls() override;
    // Two lengths of size go to the Width and Height editors; "crop cross" shows as its entry.
    void showValue(const PageTable::Row& row, const std::string& value) override;
    // The size pop-up and the two length editors write size; the marks entry its two words.
    std::optional<Change> changeOf(QWidget* control) const override;

private:
    bool showsPageRule() const;
};

} // namespace vellicor::views
