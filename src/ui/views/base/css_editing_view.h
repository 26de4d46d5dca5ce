#pragma once

#include <QJsonObject>
#include <QPointer>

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

    // Whether the keyboard moving from a field to that widget stays in the value being made (a
    // number to the unit list beside it, a colour to its swatch): by default it does not.
    virtual bool makesValueWith(const QWidget* widget) const
    {
        (void)widget;
        return false;
    }
    // The keyboard went from the field to another item of the editor: the user is still making the
    // value there, and leaves it only when the keyboard leaves the editor.
    void fieldLeftWithin(QWidget* field) { leftField_ = field; }
    // Whether the keyboard comes back to the field from another item of the editor, which it left
    // for it; the field is then no longer left.
    bool fieldComesBack(const QWidget* field);
    bool isLeftWithin(const QWidget* field) const { return field && leftField_ == field; }
    // The keyboard left the editor, or a command of the window takes what it holds: a field left
    // within it is committed now.
    void finishLeftField();
    // Whether the widget is an item of the editor, or the list of one of its pop-ups.
    bool holdsItem(const QWidget* widget) const;
    // Whether a field left for another item of the editor holds typing not taken yet.
    bool holdsFieldLeft() const;

protected:
    // The keyboard leaving the editor from that item (a pop-up, a button) finishes a field left for
    // it.
    void watchLeaving(QWidget* item);
    void forgetLeftField() { leftField_ = nullptr; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The owner hears the report of this editor, unless the editor is disabled.
    void tellOwner(bool (*report)(QWidget*));

    // The field the keyboard left for another item of the editor, not finished yet.
    QPointer<QWidget> leftField_;
};

} // namespace vellicor::views
