#pragma once

#include <QJsonObject>
#include <string>
#include <string_view>

#include "ui/views/base/css_property_editing_view.h"

// The Content page: the content of a :before or :after rule (either spelling, or a group of such)
// as a list of items (strings, url(), attr(), counter() and counters(), the quote keywords), or
// "inherit", or no content at all. Its
// items are data (resources/prototypes/views/css_content_properties_editing_view.json); an item is
// made and changed in its own small editor (css_content_resource_editors.h), and every change
// writes the whole list back. For every other rule the page stays empty and inactive.
namespace vellicor::views {

class CssContentPropertiesEditingView : public CssPropertyEditingView {
public:
    CssContentPropertiesEditingView(const QJsonObject& data, QWidget* parent);

    // The chooser writes the content back; the list and the editors write through the page itself.
    void updateProperty(QWidget* control) override;
    // Fresh items; the Remove button follows the list's selection, made with the mouse or the keys.
    void openView() override;

protected:
    // The chooser on "list" and the list emptied.
    void clearView() override;
    // Only for a :before or :after rule: "inherit" in the chooser, any other value as the list's
    // items; a priority is the declaration's, not an item.
    void setUpView() override;
    // The list and its buttons only for "list"; Remove only with a selection.
    void updateControls() override;

private:
    bool isGeneratedContentRule() const;
    // The value the chooser and the list make, written into the rule.
    void writeContent();
    void addItem(const std::string& kind);
    void editItem();
    void removeItems();
    // Runs the editor of the kind on the starting text: the item it makes, or the empty text.
    std::string runEditor(const std::string& kind, std::string_view start) const;
    // The last selected position (from 1), or 0 without a selection.
    int lastSelected() const;
};

} // namespace vellicor::views
