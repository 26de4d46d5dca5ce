#pragma once

#include <initializer_list>
#include <string_view>

class QWidget;

// How the editors nested in a property page (value, colour and URL editors, filtered fields,
// pop-ups) tell the page that the user changed them: the page is the nearest enclosing widget that
// receives these reports, found by walking up the owners, so an editor works in whatever page or
// window holds it.
namespace vellicor::views {

class PropertyPageReceiver {
public:
    virtual ~PropertyPageReceiver() = default;
    // The user changed `item` (a control named after its property class, or a nested editor): the
    // page writes its value back into the rule.
    virtual void updateProperty(QWidget* item) = 0;
    // A field's text changed in a way that other controls of the page depend on.
    virtual void valueHasChanged() = 0;
    // The user left a field of `item` (or pressed Return) after changing it: a text the page could
    // not write is answered now, since typing may pass through texts that are no value.
    virtual void editingFinished(QWidget* item) { (void)item; }
    // What the user typed into a field of `item` was refused on leaving it, and the user was told
    // why: the page shows the rule again.
    virtual void editingRefused(QWidget* item) { (void)item; }
    // The user came into a field of `item` from outside it: Escape puts back what it and the rule
    // hold now.
    virtual void editingBegins(QWidget* item) { (void)item; }
    // The user pressed Escape in a field of `item`: the field and the rule go back to what they
    // held when the user came into it.
    virtual void editingCancelled(QWidget* item) { (void)item; }

    // The reports arrive here: by default the two above. A page makes each report one change of
    // its rule that Edit > Undo takes back.
    virtual void propertyChangeReported(QWidget* item) { updateProperty(item); }
    virtual void valueChangeReported() { valueHasChanged(); }
};

// The page that holds the item; null when no enclosing widget is one (an editor window's field).
PropertyPageReceiver* pageOf(const QWidget* item);

// Reports to the page holding the item, when there is one; answers whether there was.
bool reportPropertyChange(QWidget* item);
// A field's report of the text the user typed (or cut or pasted) into it.
bool reportValueChanged(const QWidget* item);
bool reportEditingFinished(QWidget* item);
bool reportEditingRefused(QWidget* item);
bool reportEditingBegins(QWidget* item);
bool reportEditingCancelled(QWidget* item);

// Tells the user why an input was refused: the catalogue's message of that key, filled with the
// arguments, through the error holder and a stop alert.
void showRefusal(std::string_view key, std::initializer_list<std::string_view> arguments);

// The field whose typed text is being reported, while its report runs; null otherwise.
const QWidget* fieldBeingTyped();

// While it lives, what changes is typed into the field: a key the field hands on to its editor (a
// sign, the letters of a unit) goes into the one step of the keys typed there.
class TypingInto {
public:
    explicit TypingInto(const QWidget* field);
    ~TypingInto();
    TypingInto(const TypingInto&) = delete;
    TypingInto& operator=(const TypingInto&) = delete;

private:
    const QWidget* outer_;
};

} // namespace vellicor::views
