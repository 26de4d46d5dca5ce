#pragma once

#include <QJsonObject>

#include "foundation/operations.h"
#include "platform/views.h"
#include "ui/views/base/property_page_reports.h"

// The base of the editors nested in a property page (the value, colour and URL editors): a view
// whose items together make one value, which tells its owner, the nearest enclosing page or
// editor, of each change the user makes. An editor that holds further editors is itself their
// owner, so a change deep inside reaches the page as a change of the outermost editor. A disabled
// editor (its page cleared) reports nothing, and in a window that holds no page (an editor
// window's field) nothing is reported at all: the window reads the value when it needs it.
namespace vellicor::views {

class CssEditingView : public platform::View, public PropertyPageReceiver, public foundation::OperationTarget {
public:
    CssEditingView(const QJsonObject& data, QWidget* parent);

    // The nearest enclosing page or editor; null when there is none.
    PropertyPageReceiver* findOwner() const { return pageOf(this); }
    // Tells the owner that this editor changed: it reads the value back with getValue.
    void updateOwner();

    // A nested editor changed: so did this one.
    void updateProperty(QWidget* item) override;
    // A field of this editor changed.
    void valueHasChanged() override;
    // The user left a field of this editor, or of an editor within it, after changing it.
    void editingFinished(QWidget* item) override;
    void editingRefused(QWidget* item) override;
    void editingBegins(QWidget* item) override;
    void editingCancelled(QWidget* item) override;

private:
    // The owner hears the report of this editor, unless the editor is disabled.
    void tellOwner(bool (*report)(QWidget*));
};

} // namespace vellicor::views
