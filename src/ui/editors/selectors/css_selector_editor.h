#pragma once

#include <QKeyEvent>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/statements/selector_check.h"
#include "model/statements/selector_editor_table.h"
#include "ui/widgets/kel_windows_contextual_menu_window.h"

// The base of every editor window that makes or changes one statement. The caller hands it its
// own copy of a selector or statement; the editor fills its items from it, runs modally, and on
// OK writes the items back into the copy and answers it; Cancel, Esc and the close box answer
// nothing. While it is up, every change of a field refreshes the explanation, the OK button and
// the warning button. An editor opened from an editor is modal to it and gets the same document
// context; only the outermost editor's caller changes the document.
namespace vellicor::editors {

// Tells the assistant palette which window came to the front; subsystem 10 installs it.
using AssistantHook = std::function<void(platform::Window& window)>;
void setAssistantHook(AssistantHook hook);
void showAssistantMessage(platform::Window& window);

// Names every named item for assistive technology, keeps captions on one line, gives the lists and
// scrolling texts of an editor window the room beyond its items' own sizes, and
// widens the window's starting size where its items need more (a longer text, a larger font).
void fitEditorLayout(platform::Window& window);

// The name the user knows an item by, as its window data gives it ("shownName", which is also its
// accessible name); its own name when the data gives none.
std::string shownNameOf(const platform::Item& item);

// The stack of the modal windows of the editors (editors, the chooser, the counter dialogs), the
// innermost last: a window under another one can be neither confirmed nor closed until the one
// above it has closed.
class ModalNesting {
public:
    explicit ModalNesting(platform::Window& window);
    ~ModalNesting();
    ModalNesting(const ModalNesting&) = delete;
    ModalNesting& operator=(const ModalNesting&) = delete;
    // False while a window opened above this one is up.
    static bool mayClose(const platform::Window& window);
    // Runs the window modally, on top of the stack: a window of the main window's, centred over
    // it, with the focus in its first field.
    static void run(platform::Window& window);

private:
    static void placeOverMainWindow(platform::Window& window);

    platform::Window& window_;
};

class CssSelectorEditor : public widgets::KelWindowsContextualMenuWindow {
public:
    explicit CssSelectorEditor(std::string_view className);

    // Runs the editor on the object: answers it with the confirmed edit written in, or nothing
    // when the user cancelled.
    std::optional<statements::EditedObject> editSelector(statements::EditedObject object,
                                                         const statements::EditingContext& context);
    bool isCanceled() const { return canceled_; }
    const statements::EditingContext& getContext() const { return context_; }

    bool open() override;
    // Every way of closing but OK cancels.
    bool close() override;
    // Esc cancels; Return presses the default button.
    bool keyDown(QKeyEvent& event) override;

    // A click in the element list (or a key typed there).
    virtual void clickSelectorList(bool doubleClick);

    // The most of an explanation that a reader takes in, in bytes, and that Qt lays out in no time:
    // an editor shows the beginning of a longer one. Wrapping a label of tens of thousands of
    // characters into lines takes it seconds, and an explanation of a selector of a million
    // characters is many megabytes.
    static constexpr std::size_t kLongestExplanation = 2000;

protected:
    // Step one and three of an edit: the items from the object, and back into it after OK.
    virtual void fillIn(statements::EditedObject& object) { }
    virtual void writeBack(statements::EditedObject& object) { }
    // The refresh of the controls: explanation, OK, warning button. Editor kinds adjust their own
    // items first and then call this one.
    virtual void setUpControls();
    virtual void enableOk();
    virtual std::string getSelectorType() const { return ""; }
    virtual std::string makeSelectorExplanation() const { return ""; }
    virtual std::vector<std::string> getOtherSelectorTypes() const { return {}; }
    // Whether OK may close: every shown field's text fits it. Editor kinds add their own checks.
    virtual bool checkFields();
    // Whether browsers read the selectors the user typed in the fields that hold one, and the one
    // the editor builds; if not, says what is wrong and where, the field with the keyboard, and
    // answers false.
    virtual bool checkTypedSelectors();
    // The item the user mends the selector in that this editor builds of the parts the user gives
    // (an element typed, a pseudo-element chosen, members added), which OK asks about whole: each
    // part may be one browsers read and the whole not ('p:before' and ':first-line'). None for an
    // editor that writes no rule's selector, or asks about its text itself.
    virtual platform::Item builtSelectorField() const { return {}; }
    // Says what is wrong with the selector of the field (or list) and gives it the keyboard; false.
    bool refuseSelector(const platform::Item& field, const statements::SelectorFault& fault);
    // The first shown field whose text does not fit it, with the message key of its fault.
    std::optional<std::pair<platform::Item, std::string>> findFieldFault() const;

    // The element name of the list's first selected entry; nothing without a selection.
    std::optional<std::string> getCurrentSelector() const;
    std::string selectorStringToExplanation(std::string_view text) const;
    // Builds a member selector in a nested editor of a kind the user chooses; "" when cancelled.
    std::string otherSelector();
    // Re-edits a member's text in the editor of its kind; answers the text it then holds.
    std::string editOtherSelector(std::string_view text);
    // Shows the fault of a field: an alert naming it, the focus on it.
    void reportFieldFault(const platform::Item& field, std::string_view messageKey);
    std::string text(std::string_view itemName) const { return findWindowItem(itemName).getValue(); }
    // Runs setUpControls() unless it is already running: setting a field from it asks again.
    void refresh();
    // The "Selects ^0" explanation of a selector text, or `empty` when it has none.
    std::string selectsOrEmpty(std::string_view selectorText, std::string_view empty) const;

private:
    // The text that writing the items back into a copy of the object gives.
    std::string writtenText(const statements::EditedObject& object);
    // Whether browsers read the selector OK would write, when the editor builds one: see
    // builtSelectorField(). A fault the selector already had as the sheet holds it is the user's.
    bool checkBuiltSelector();
    void updateExplanation();
    // Shows the explanation, or its beginning.
    void showExplanation(std::string_view explanation);
    void updateCompatability();
    void issueCompatabilityWarning();
    void changeHtmlSet(std::string_view set);
    void ok();

    statements::EditingContext context_;
    // The object being edited while the editor runs, and what writing it back untouched gives when
    // it is one the document holds.
    const statements::EditedObject* edited_ = nullptr;
    std::optional<std::string> untouched_;
    bool canceled_ = true;
    bool settingUp_ = false;
};

// The opener for the editor class: makes the editor and runs it on the object.
template <typename Editor, typename... Arguments>
statements::EditorOpener openerOf(Arguments... arguments)
{
    return [arguments...](statements::EditedObject object, const statements::EditingContext& context) {
        Editor editor(arguments...);
        return editor.editSelector(std::move(object), context);
    };
}

} // namespace vellicor::editors
