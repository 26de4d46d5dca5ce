#pragma once

#include <QJsonObject>
#include <QPlainTextEdit>
#include <QString>
#include <string_view>

#include "foundation/operations.h"
#include "platform/text_field.h"
#include "platform/window_builder.h"
#include "ui/views/base/property_page_reports.h"
#include "ui/widgets/kel_notifying_edit_text.h"

// The edit texts of the property pages. A notifying edit text takes only the characters its class
// allows, typed or pasted (a paste is taken whole or not at all), and tells the editor or page
// that holds it (its notifyee, found by walking up the owners) of every change the user makes:
// keys, Backspace and Delete, cut, paste and clear, and their undo and redo. In a window that holds
// no page (an editor window) it tells its window, as the program's other notifying fields do.
// The Edit menu's cut, paste and clear are undoable on the program's one undo slot, and so are
// Ctrl+X and Ctrl+V typed in the field.
namespace vellicor::views {

class CssEditingView;
class CssValueEditingView;

class CssNotifyingEditText : public widgets::KelNotifyingEditText, public foundation::OperationTarget {
public:
    explicit CssNotifyingEditText(QWidget* parent);

    // The editor or page that hears of the field's changes; null when none holds it.
    PropertyPageReceiver* getNotifyee() const { return pageOf(this); }
    // Whether the character may stand in the field; every one may here.
    virtual bool isValidCharacter(QChar character) const;
    // Whether the character may begin the text; every valid one may here.
    virtual bool mayBegin(QChar character) const;
    // Whether the text, put where typed text goes now, would be taken: all of it or none.
    virtual bool takes(const QString& text) const;
    // What the user typed is taken as Return takes it: the typing is one step, and what the page
    // cannot write is refused now, with a message. A command of the window (Save) takes it so.
    void commitTyping();
    // Whether the user changed what the field stands for since it was set or committed: its text,
    // by default.
    virtual bool typedInto() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Where typed text goes: the start of the selection, or the caret.
    int insertionPoint() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    // The field's text as it would be with `text` put where typed text goes.
    QString textWith(const QString& text) const;
    // A typed key the field takes, before it goes in.
    virtual void typing(const QString& text);
    // A typed key the field does not take: dropped here.
    virtual void refuseKey(const QString& text);
    // A pasted text the field does not take whole: dropped here.
    virtual void refusePaste(const QString& text);
    // The Edit menu's paste: the clipboard's text when the field takes it all, else nothing.
    virtual void paste();
    // The same, once the clipboard's text is read and fits.
    virtual void pasteText(const QString& text);
    // The editor of one value that holds the field, which may make the value with other items (a
    // unit list, a colour's swatch); null for none.
    CssEditingView* valueEditor() const;
    // Whether the keyboard leaving the field leaves the value being made: not to another item of
    // that editor.
    virtual bool leavesValue();
    // Whether the keyboard comes into the field from outside the value it makes: not back from
    // another item of that editor.
    virtual bool entersValue();
    // The user changed the text.
    void tellNotifyee();
    // Tells the user why a typed text was refused (the message of that key, filled with the text):
    // the key is not taken, and the field and the rule stay as they were before it.
    void tellRefusal(std::string_view key, const QString& refused);

    // An alert about a refused key is up.
    bool refusing_ = false;

private:
    // The user left the field, or pressed Return, after changing it: the page hears of it.
    void finishEditing();
    // Escape: the field and the rule go back to what they held when the user came into the field.
    void cancelTyping();

    // The text the field held when the user came into it, or last committed it with Return.
    QString entryText_;
    // The line edit told, while the keyboard was leaving, that editing finished.
    bool finishedOnLeaving_ = false;
    // The keyboard is going to a menu or another window, from which the user comes back: the line
    // edit's telling that editing finished is no leaving.
    bool keyboardAway_ = false;
    // The keyboard went where the user comes back from, and nothing committed the typing since:
    // however the keyboard comes back, the typing goes on.
    bool leftUncommitted_ = false;
};

// The number field of a value editor: digits and one "." only. Other characters typed there go to the
// value editor ("+" and "-" choose its sign, letters type a unit ahead), and a paste is taken by
// the value editor as a whole value through the undoable task "Paste Value". A field whose data
// says "holds": "whole number" is the number of a value that takes no fraction (a z-index): it
// shows a point typed, and its page refuses the number. "whole number above zero" (widows) refuses
// a 0 as well, which the field shows in the same way. One that says "holds": "integer" stands
// alone and takes a whole number with its own sign: digits, one leading "-", and a point that the
// page refuses likewise.
class CssIntegerEditText : public CssNotifyingEditText, public platform::FinishingItem {
public:
    explicit CssIntegerEditText(QWidget* parent);
    void finishItem(const QJsonObject& data) override;

    bool isValidCharacter(QChar character) const override;
    bool takes(const QString& text) const override;
    // The value editor holding the field; null outside one.
    CssValueEditingView* getValueEditor() const;
    bool typedInto() const override;
    // Whether a number with a point is no value here (a z-index, orphans; data: "holds": "whole
    // number", "whole number above zero" or "integer"): the field shows what is typed, and the page
    // refuses it whole.
    bool holdsWholeNumbers() const { return wholeNumbers_; }
    // Whether a 0 is no value here either (widows, orphans; data: "holds": "whole number above
    // zero"): browsers drop it as they drop a fraction.
    bool holdsNumbersAboveZero() const { return aboveZero_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void typing(const QString& text) override;
    void refuseKey(const QString& text) override;
    void paste() override;
    bool entersValue() override;

private:
    bool signedWhole_ = false;
    bool wholeNumbers_ = false;
    bool aboveZero_ = false;
};

// A field for a CSS identifier, such as a counter's name: letters, digits, "-", "_" and every
// character past ASCII, no digit (nor "-" and a digit) at the start. A key or paste that the name
// cannot hold is refused with a word, never dropped silently.
class CssIdentifierEditText : public CssNotifyingEditText {
public:
    explicit CssIdentifierEditText(QWidget* parent);

    bool isValidCharacter(QChar character) const override;
    bool mayBegin(QChar character) const override;
    bool takes(const QString& text) const override;

protected:
    void refuseKey(const QString& text) override;
    void refusePaste(const QString& text) override;
};

// What the user is typing into the field that has the keyboard, or into the value editor that holds
// it, is taken as leaving the field takes it: a command of the window (Save) works on what the
// fields show. Nothing for a widget that is no field of a page.
void commitTypingIn(QWidget* focus);
// Whether that field of a property's editor, or the value editor that holds it, holds typing not
// taken yet: text changed since the field was committed, or a value typed half way.
bool holdsTypingIn(const QWidget* focus);

// The declaration field of the style-sheet window ("Statement Value"): every change of its text by
// the user, an undo or redo of the Edit menu included, is handed to its window
// ("Change Selected Properties"), which applies the text to the current rule.
class CssEditText : public platform::TextField {
public:
    explicit CssEditText(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handToWindow();
};

} // namespace vellicor::views
