#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/statements/css_selector.h"
#include "model/statements/css_statement.h"

// The core's one door to the editor windows. The windows register, by editor class name, how each
// editor is opened; the core (the document's new, change and edit commands, a selector's edit())
// opens them through here. An editor works on a copy of the object it is given and answers the
// confirmed result, or nothing when the user cancelled: the caller alone puts a result into the
// document, so a cancelled editor leaves nothing changed. With no opener registered for a class
// (the core on its own, as in its tests) every editor and the type chooser answer "cancelled".
namespace vellicor::statements {

// What an editor is told of the document it was opened for. Editors nested in an editor get the
// same context: they warn for the same browsers and list the same document's selectors.
struct EditingContext {
    // The document's targeted browser codes ("CSS1", "NS4.0", ...), for the warning buttons.
    std::vector<std::string> targettedBrowsers;
    // The document's listed statements, in order, for the list of the selectors it uses.
    std::vector<StatementPtr> statements;
    // The free-text editor's text must then be one whole statement (a new statement typed as
    // text); otherwise it is one selector (a rule's selector edited as text).
    bool freeTextIsStatement = false;
    // The full path of the document's file; nothing for a sheet never saved. An editor that
    // writes an address relative to the sheet needs it.
    std::optional<std::string> styleSheetPath;
};

// The object an editor is given, and the result it answers: a selector or a statement. The
// result may be of another kind than the object given (the free-text editor reads its text anew).
struct EditedObject {
    std::unique_ptr<CssSelector> selector;
    StatementPtr statement;
    // A copy of what the document holds, not a new object: an OK that changes nothing the editor
    // shows answers it exactly as it came, so that the text is kept as written.
    bool existing = false;
};

using EditorOpener = std::function<std::optional<EditedObject>(EditedObject copy, const EditingContext& context)>;
// Shows the type chooser with the prompt and the kinds (in order); answers the chosen kind, or
// nothing when the user cancelled.
using TypeChooserOpener =
    std::function<std::optional<std::string>(std::string_view prompt, const std::vector<std::string>& kinds)>;

// The name of the editor class for the selector's own class: "CSS Child Selector Editor" for a
// child selector although it is also contextual, "CSS Any Selector Editor" for the generic
// selector and for any class without an editor of its own.
std::string_view selectorEditorClassName(const CssSelector& selector);

// Registers (or, with an empty opener, withdraws) the opener of an editor class.
void setEditorOpener(std::string_view editorClassName, EditorOpener opener);
bool hasEditorOpener(std::string_view editorClassName);
// Opens the editor on the object; nothing (cancelled) while no opener is registered for it.
std::optional<EditedObject> openEditor(std::string_view editorClassName, EditedObject object,
                                       const EditingContext& context);
// Opens the editor of the selector's class on a copy of it; the confirmed selector, or nothing.
std::unique_ptr<CssSelector> editSelectorCopy(const CssSelector& selector, const EditingContext& context);

void setTypeChooserOpener(TypeChooserOpener opener);
std::optional<std::string> chooseSelectorType(std::string_view prompt, const std::vector<std::string>& kinds);

// The editor of a statement kind ("Class Selector", "@media Rule", and the member kinds
// "Current Selectors", "Pseudo Class Selector", "@-rule" that editors offer) and the new, empty
// object it edits; nothing for a name that is no kind.
struct KindEditor {
    std::string_view editor;
    EditedObject object;
};
std::optional<KindEditor> newObjectOfKind(std::string_view kind);

// The 21 statement kinds that the type chooser offers for a new statement, in its order.
const std::vector<std::string>& getSelectorTypes();

// Whether a free text is one selector and nothing more: no "{", "}" or ";" outside strings,
// comments and escapes, its brackets closed, and something besides white space. The free-text
// editor of a rule's selector refuses other texts.
bool isOneSelectorText(std::string_view text);
// The one statement a free text makes, or nothing when it makes none or more than one.
StatementPtr parseOneStatementText(std::string_view text);

// A name as CSS writes it, every character kept: one that a CSS name cannot hold as it stands is
// escaped ('my class' gives 'my\ class', '2col' '\32 col', 'a.b' 'a\.b'), as browsers serialise
// an identifier. A CSS name that is already a plain identifier is written as it is.
std::string cssNameOf(std::string_view name);
// What a name written in CSS says, each escape read as CSS reads it ('\32 col' gives '2col').
std::string nameValue(std::string_view written);
// Whether a field can show the written name as the name it says and write it back as it stands:
// whether cssNameOf(nameValue(written)) is `written` itself ('\000032col' is written otherwise).
bool showsAsName(std::string_view written);

// What an editor's field holds. Every field is checked whole on every change, typed or pasted.
enum class FieldHolds {
    Anything,
    Text, // any text on one line, such as an attribute value
    Name, // a name the user chooses (a class, an ID): any text on one line, written as cssNameOf()
    Identifier, // a CSS name: letters, digits, "-", "_", non-ASCII; no digit (nor "-" digit) first
    Element, // an identifier or "*"
    Selector, // one selector
    Statement, // one statement, closing every comment, string and bracket it opens
    WholeNumber, // digits
    Counter, // a whole number from 1 on
};
FieldHolds fieldHoldsNamed(std::string_view name);
bool isCssIdentifier(std::string_view text);
// The message key of the field's fault, or nothing when the text fits. The empty text fits every
// field: whether a field may stay empty is the OK button's business.
std::optional<std::string> getFieldFault(FieldHolds holds, std::string_view text);

} // namespace vellicor::statements
