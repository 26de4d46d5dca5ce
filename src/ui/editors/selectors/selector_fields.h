#pragma once

#include <QJsonObject>
#include <QLineEdit>
#include <optional>
#include <string>

#include "model/statements/selector_editor_table.h"
#include "platform/window_builder.h"
#include "ui/widgets/kel_notifying_edit_text.h"
#include "ui/widgets/kel_type_ahead_scroll_list.h"

// The fields and the element list of the editor windows.
namespace vellicor::editors {

// An edit text that tells its window of every change and holds one kind of text (its data's
// "holds": "name", "identifier", "element", "selector", "statement", "text", "whole number",
// "counter"). Every key typed is taken, so that the field shows what the user typed, never
// another name: the whole text is checked on every change, typed or pasted, getFault() names what
// is wrong, and the editor says so and refuses the field at OK.
class CssSelectorEditText : public widgets::KelNotifyingEditText, public platform::FinishingItem {
public:
    explicit CssSelectorEditText(QWidget* parent);

    void finishItem(const QJsonObject& data) override;
    statements::FieldHolds getHolds() const { return holds_; }
    void setHolds(statements::FieldHolds holds) { holds_ = holds; }
    // The message key of the text's fault; nothing when it fits.
    std::optional<std::string> getFault() const;

private:
    statements::FieldHolds holds_ = statements::FieldHolds::Identifier;
};

// An edit text for a number: a whole number, or one from 1 on ("holds": "counter").
class CssSimpleIntegerEditText : public CssSelectorEditText {
public:
    explicit CssSimpleIntegerEditText(QWidget* parent);
    void finishItem(const QJsonObject& data) override;
};

// The element list: keys typed in it, inside a selector editor, act as a click on it; in any other
// window it takes no keys at all.
class CssSelectorScrollList : public widgets::KelTypeAheadScrollList {
public:
    explicit CssSelectorScrollList(QWidget* parent);
    void finishItem(const QJsonObject& data) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The 90 element entries that every element list starts with ("A (Anchor)" ...).
const std::vector<std::string>& getSelectorEditorElements();

} // namespace vellicor::editors
