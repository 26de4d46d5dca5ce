#include "ui/views/base/css_edit_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>
#include <memory>
#include <new>

#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/message_catalogue.h"
#include "model/statements/selector_editor_table.h"
#include "platform/dispatch.h"
#include "platform/field_left.h"
#include "platform/posted_alerts.h"
#include "platform/text_conversion.h"
#include "platform/window.h"
#include "ui/views/base/css_editor_paste_task.h"
#include "ui/views/base/css_property_editing_view.h"
#include "ui/views/base/css_value_editing_view.h"
#include "ui/widgets/kel_type_ahead_scroll_list.h"

namespace vellicor::views {

namespace {

// Keeps out of the field what no key could type there: text dropped or pasted by the mouse.
class CharacterValidator : public QValidator {
public:
    explicit CharacterValidator(CssNotifyingEditText& field) : QValidator(&field), field_(field) { }

    State validate(QString& text, int&) const override
    {
        for (const QChar c : text)
            if (!field_.isValidCharacter(c))
                return Invalid;
        return Acceptable;
    }

private:
    CssNotifyingEditText& field_;
};

bool isDigit(QChar c) { return c >= '0' && c <= '9'; }

const CssPropertyEditingView* propertyPageOf(const QWidget* field)
{
    for (const QWidget* owner = field->parentWidget(); owner; owner = owner->parentWidget())
        if (const auto* page = dynamic_cast<const CssPropertyEditingView*>(owner))
            return page;
    return nullptr;
}

bool isOnPropertyPage(const QWidget* field) { return propertyPageOf(field) != nullptr; }

// Whether the page holding the field waits for its typing to be committed.
bool pageHoldsTypingOf(const QWidget* field)
{
    const CssPropertyEditingView* page = propertyPageOf(field);
    return page && page->holdsTypingOf(field);
}

} // namespace

CssNotifyingEditText::CssNotifyingEditText(QWidget* parent) : KelNotifyingEditText(parent)
{
    setValidator(new CharacterValidator(*this));
    // Typed keys, Backspace, Delete, cut and paste alike; the program's own settings of the text
    // are no change of the user's.
    connect(this, &QLineEdit::textEdited, this, [this] { tellNotifyee(); });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        finishedOnLeaving_ = true;
        if (!keyboardAway_)
            finishEditing();
    });
    const auto edit = [this](const char* operation) {
        addOperation(operation, [this, operation](const foundation::OperationInputs&) {
            return platform::editLineOperation(this, operation, [this] { tellNotifyee(); });
        });
    };
    for (const char* operation : {"Cut", "Copy", "Clear", "Select All"})
        edit(operation);
    addOperation("Paste", [this](const foundation::OperationInputs&) {
        if (!isReadOnly())
            paste();
        return true;
    });
}

bool CssNotifyingEditText::isValidCharacter(QChar) const { return true; }

bool CssNotifyingEditText::mayBegin(QChar character) const { return isValidCharacter(character); }

bool CssNotifyingEditText::takes(const QString& text) const
{
    const int at = insertionPoint();
    for (int i = 0; i < text.size(); ++i)
        if (!isValidCharacter(text[i]) || (at + i == 0 && !mayBegin(text[i])))
            return false;
    return true;
}

QString CssNotifyingEditText::textWith(const QString& text) const
{
    QString after = this->text();
    if (hasSelectedText())
        after.remove(selectionStart(), selectedText().size());
    return after.insert(insertionPoint(), text);
}

void CssNotifyingEditText::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly())
        return KelNotifyingEditText::keyPressEvent(event);
    // On a page Escape puts back what was typed; in an editor window it is Cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isOnPropertyPage(this)) {
        cancelTyping();
        return event->accept();
    }
    // The keys of the Edit menu's paste and cut do its work, undoable as it is.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        (void)perform(event->matches(QKeySequence::Paste) ? "Paste" : "Cut");
        return event->accept();
    }
    // Editing keys, Backspace among them, and Ctrl combinations pass untested.
    if (!widgets::typesCharacter(*event))
        return KelNotifyingEditText::keyPressEvent(event);
    if (takes(event->text())) {
        typing(event->text());
        return KelNotifyingEditText::keyPressEvent(event);
    }
    event->accept();
    refuseKey(event->text());
}

void CssNotifyingEditText::focusInEvent(QFocusEvent* event)
{
    // Back from an alert, from a menu or from another program, the user is still in the field; and
    // so after any leaving that committed nothing (the sheet's window giving the keyboard back to
    // the field it last had, as a click on a page's tab does).
    if (!platform::keyboardComesBack(event->reason()) && !refusing_ && !leftUncommitted_ && entersValue()) {
        entryText_ = text();
        if (isEnabled())
            (void)reportEditingBegins(this);
    }
    KelNotifyingEditText::focusInEvent(event);
}

void CssNotifyingEditText::focusOutEvent(QFocusEvent* event)
{
    // An alert shown while Qt hands the keyboard to a menu or a window pulls the keyboard from
    // under it (a menu opened by its Alt key ended the program): what was typed is checked once
    // the user goes on, or by the command chosen.
    const bool away = platform::keyboardGoesAway(this, event->reason());
    const QScopedValueRollback awayWhile(keyboardAway_, away);
    // The line edit tells that editing finished on leaving only when the text changed since it last
    // told so, and the alert of a refused key took the keyboard once already: leaving after that
    // key must still check what was typed.
    finishedOnLeaving_ = false;
    KelNotifyingEditText::focusOutEvent(event);
    const QWidget* popup = QApplication::activePopupWidget();
    // The field's own menu edits the field.
    if (event->reason() == Qt::PopupFocusReason && popup && popup->parentWidget() == this)
        return;
    if (away) {
        leftUncommitted_ = true;
        platform::awaitLeaving(this, [this] { finishEditing(); });
    } else if (!finishedOnLeaving_)
        finishEditing();
}

CssEditingView* CssNotifyingEditText::valueEditor() const { return dynamic_cast<CssEditingView*>(getNotifyee()); }

bool CssNotifyingEditText::leavesValue()
{
    // To another item of its editor that makes the value with it (a number's unit list, a colour's
    // swatch and the dialog it opens) the keyboard stays in the value being made: what is typed
    // waits there, as it is.
    CssEditingView* editor = valueEditor();
    QWidget* now = QApplication::focusWidget();
    if (!editor || !now || now == this || !editor->makesValueWith(now))
        return true;
    editor->fieldLeftWithin(this);
    return false;
}

bool CssNotifyingEditText::entersValue()
{
    // Back from another item of its editor, the user goes on with the typing left there.
    CssEditingView* editor = valueEditor();
    return !editor || !editor->fieldComesBack(this);
}

void CssNotifyingEditText::typing(const QString&) { }

void CssNotifyingEditText::refuseKey(const QString&) { }

void CssNotifyingEditText::refusePaste(const QString&) { }

void CssNotifyingEditText::paste()
{
    if (!platform::pasteFits(this))
        return;
    pasteText(QApplication::clipboard()->text());
}

void CssNotifyingEditText::pasteText(const QString& text)
{
    if (takes(text))
        (void)platform::editLineOperation(this, "Paste", [this] { tellNotifyee(); });
    else
        refusePaste(text);
}

void CssNotifyingEditText::tellNotifyee()
{
    // A field of a cleared page edits no rule.
    if (isEnabled())
        (void)reportValueChanged(this);
}

bool CssNotifyingEditText::typedInto() const { return isModified() && text() != entryText_; }

void CssNotifyingEditText::finishEditing()
{
    // Not while the user reads why a key was refused: the field is still being typed in.
    if (refusing_ || !leavesValue())
        return;
    commitTyping();
}

void CssNotifyingEditText::commitTyping()
{
    // The alert that may come takes the keyboard from the field, which tells again that it was left.
    const QScopedValueRollback busy(refusing_, true);
    // What the page cannot take is told over the field's own sheet, whichever is in front.
    const platform::AlertsAbout about(platform::windowOf(this));
    // A unit typed after an unchanged number changed no text, and is typing all the same.
    if ((typedInto() || pageHoldsTypingOf(this)) && isEnabled())
        (void)reportEditingFinished(this);
    // Escape now goes back to what was committed.
    entryText_ = text();
    leftUncommitted_ = false;
}

void CssNotifyingEditText::cancelTyping()
{
    const QScopedValueRollback busy(refusing_, true);
    // A field of no property (a name to add) takes its own text back; the page puts back the rule
    // and shows it in the fields of its properties.
    if (text() != entryText_)
        setText(entryText_);
    if (isEnabled())
        (void)reportEditingCancelled(this);
    setModified(false);
    entryText_ = text();
    leftUncommitted_ = false;
}

void CssNotifyingEditText::tellRefusal(std::string_view key, const QString& refused)
{
    const QScopedValueRollback busy(refusing_, true);
    showRefusal(key, {platform::fromQString(refused)});
}

CssIntegerEditText::CssIntegerEditText(QWidget* parent) : CssNotifyingEditText(parent) { }

void CssIntegerEditText::finishItem(const QJsonObject& data)
{
    signedWhole_ = data.value("holds") == "integer";
    aboveZero_ = data.value("holds") == "whole number above zero";
    wholeNumbers_ = signedWhole_ || aboveZero_ || data.value("holds") == "whole number";
    // However small its window, the field shows a number such as "999.99" whole: the page scrolls
    // rather than squeeze it.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // The line edit's own margin either side of its text.
    constexpr int sideMargin = 2;
    const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("999.99")) + 2 * sideMargin + margins.left() +
                         margins.right() + 1,
                     fontMetrics().height());
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    setMinimumWidth(
        std::max(style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width(), text.width() + frame));
}

bool CssIntegerEditText::isValidCharacter(QChar character) const
{
    // A point typed into a whole number stands in the field, which shows what was typed: the page
    // refuses the number, where dropping the point would make another number of it ("2.5", 25).
    return isDigit(character) || character == '.' || (signedWhole_ && character == '-');
}

bool CssIntegerEditText::takes(const QString& text) const
{
    if (!CssNotifyingEditText::takes(text))
        return false;
    // After letters that begin more than one unit, a digit is no part of a number ("1e4"); a number
    // typed afresh over the whole number replaces them too.
    if (const CssValueEditingView* editor = getValueEditor();
        editor && editor->holdsUnitHalfTyped() && !this->text().isEmpty() && selectedText() != this->text())
        return false;
    // A second point, or a sign anywhere but in front, would leave a text that is no number, and
    // the field would no longer show what the rule says.
    const QString after = textWith(text);
    return after.count('.') <= 1 && (!signedWhole_ || after.lastIndexOf('-') <= 0);
}

CssValueEditingView* CssIntegerEditText::getValueEditor() const
{
    return dynamic_cast<CssValueEditingView*>(getNotifyee());
}

void CssIntegerEditText::keyPressEvent(QKeyEvent* event)
{
    // Backspace at the end of the number takes back the letters typed towards a unit first.
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier && !hasSelectedText() &&
        cursorPosition() == text().size())
        if (CssValueEditingView* editor = getValueEditor(); editor && !isReadOnly() && editor->takeBackLetters())
            return event->accept();
    CssNotifyingEditText::keyPressEvent(event);
}

bool CssIntegerEditText::typedInto() const
{
    // Letters typed towards a unit leave the number as it was, but are typing all the same.
    const CssValueEditingView* editor = getValueEditor();
    return CssNotifyingEditText::typedInto() || (editor && editor->typedHalfWay());
}

bool CssIntegerEditText::entersValue()
{
    CssValueEditingView* editor = getValueEditor();
    if (!editor || !editor->fieldComesBack(this))
        return true;
    // A number typed half way still waits for its unit; a value made whole with its unit is one
    // change, done, and what is typed now the next, which Escape and Undo take back alone.
    if (editor->typedHalfWay())
        return false;
    commitTyping();
    return true;
}

void CssIntegerEditText::typing(const QString&)
{
    if (CssValueEditingView* editor = getValueEditor(); editor && (text().isEmpty() || selectedText() == text()))
        editor->numberBegins();
}

void CssIntegerEditText::refuseKey(const QString& text)
{
    CssValueEditingView* editor = getValueEditor();
    if (!editor)
        return;
    const QScopedValueRollback busy(refusing_, true);
    const TypingInto typing(this);
    for (const QChar c : text)
        editor->keyDown(c);
}

void CssIntegerEditText::paste()
{
    CssValueEditingView* editor = getValueEditor();
    if (!editor)
        return CssNotifyingEditText::paste();
    // The editor reads the clipboard's whole text, whatever the field's length allows.
    std::string text;
    bool accepted = false;
    try {
        text = CssEditorPasteTask::clipboardText();
        accepted = editor->accepts(text);
    } catch (const std::bad_alloc&) {
        foundation::showError(foundation::getMessage("Can't Paste Text (Not Enough Memory)"));
        return;
    }
    // A text the editor refuses takes nothing, the undo slot included.
    if (accepted)
        (void)foundation::postTask(std::make_unique<CssEditorPasteTask>(this));
    else
        showRefusal(editor->refusalOf(text), {text});
}

CssIdentifierEditText::CssIdentifierEditText(QWidget* parent) : CssNotifyingEditText(parent) { }

bool CssIdentifierEditText::isValidCharacter(QChar c) const
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '-' || c == '_' ||
           c.unicode() >= 0x80;
}

bool CssIdentifierEditText::mayBegin(QChar character) const
{
    return isValidCharacter(character) && !isDigit(character);
}

bool CssIdentifierEditText::takes(const QString& text) const
{
    if (!CssNotifyingEditText::takes(text))
        return false;
    // "-" and a digit begin no name either.
    const std::string name = platform::fromQString(textWith(text));
    return name == "-" || statements::isCssIdentifier(name);
}

void CssIdentifierEditText::refuseKey(const QString& text)
{
    // While the user reads why, the field is still being typed in.
    const QScopedValueRollback busy(refusing_, true);
    showRefusal("Name Cant Take", {platform::fromQString(text)});
}

void CssIdentifierEditText::refusePaste(const QString& text) { refuseKey(text); }

void commitTypingIn(QWidget* focus)
{
    // A field left for another item of its editor (a number for its unit list) is finished with
    // the editor.
    for (QWidget* owner = focus; owner; owner = owner->parentWidget())
        if (auto* editor = dynamic_cast<CssEditingView*>(owner)) {
            editor->finishLeftField();
            break;
        }
    if (auto* field = dynamic_cast<CssNotifyingEditText*>(focus))
        field->commitTyping();
}

bool holdsTypingIn(const QWidget* focus)
{
    // Only the fields of a property's editor write the rule: a name or a quote typed to be added is
    // no change of it yet.
    const auto* field = dynamic_cast<const CssNotifyingEditText*>(focus);
    for (const QWidget* owner = focus; owner; owner = owner->parentWidget()) {
        if (const auto* editor = dynamic_cast<const CssEditingView*>(owner); editor && editor->holdsFieldLeft())
            return true;
        if (dynamic_cast<const CssEditingView*>(owner))
            return field && field->isEnabled() && (field->typedInto() || pageHoldsTypingOf(field));
    }
    return false;
}

CssEditText::CssEditText(QWidget* parent) : platform::TextField(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    // The window's own settings of the text block the signal.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { handToWindow(); });
}

void CssEditText::keyPressEvent(QKeyEvent* event)
{
    // Escape puts back what the statement held when the user came into the field, as on a page.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isReadOnly()) {
        (void)platform::sendToWindow(platform::Item(this), "Cancel Selected Properties");
        return event->accept();
    }
    platform::TextField::keyPressEvent(event);
}

void CssEditText::handToWindow() { (void)platform::sendToWindow(platform::Item(this), "Change Selected Properties"); }

} // namespace vellicor::views
