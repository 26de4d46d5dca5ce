/*
 * Finds and opens the editor for a selector or a statement kind, and checks the text typed into
 * editor fields. Openers are kept by editor class name in one shared table, with a separate slot
 * for the type chooser; both must be filled before an opening call can give a result. An existing
 * selector reaches its editor through its class name and as a clone, while a new object comes from
 * a table of kinds that pairs an editor name with a factory. The field checks use none of that
 * state: a field's name gives the kind of content, and the kind picks the test.
 */
#include "model/statements/selector_editor_table.h"

#include <array>
#include <map>
#include <new>
#include <utility>

#include "foundation/text_routines.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_at_page_rule.h"
#include "model/statements/css_at_page_selector.h"
#include "model/statements/css_at_rule.h"
#include "model/statements/css_comment.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"
#include "model/syntax/style_sheet_tokenizer.h"

namespace vellicor::statements {

namespace {

// Both names view string literals, so an editor name taken from the table stays valid for the
// whole run.
struct EditorChoice {
    std::string_view selectorClass;
    std::string_view editorClass;
};

// Tried in order on the selector's own class name.
constexpr std::array<EditorChoice, 14> kEditors{{
    {"CSS Basic Selector", "CSS Basic Selector Editor"},
    {"CSS ID Selector", "CSS ID Selector Editor"},
    {"CSS Class Selector", "CSS Class Selector Editor"},
    {"CSS Group Selector", "CSS Group Selector Editor"},
    {"CSS Contextual Selector", "CSS Contextual Selector Editor"},
    {"CSS Pseudo Element Selector", "CSS Pseudo Element Selector Editor"},
    {"CSS Pseudo Class Selector", "CSS Pseudo Class Selector Editor"},
    {"CSS Child Selector", "CSS Child Selector Editor"},
    {"CSS Adjacent Selector", "CSS Adjacent Selector Editor"},
    {"CSS First Child Selector", "CSS First Child Selector Editor"},
    {"CSS Attribute Selector", "CSS Attribute Selector Editor"},
    {"CSS Row and Column Selector", "CSS Row and Column Selector Editor"},
    {"CSS At Page Selector", "CSS At Page Rule Editor"},
    {"CSS Language Pseudo Class Selector", "CSS Language Pseudo Class Selector Editor"},
}};
// The answer when no row matches, so a selector class added without a row is still edited, as free
// text.
constexpr std::string_view kAnySelectorEditor = "CSS Any Selector Editor";

// Created on the first call, so an opener can be registered even while other static objects are
// being set up. The transparent comparison lets a string_view be looked up without building a
// string.
std::map<std::string, EditorOpener, std::less<>>& openers()
{
    static std::map<std::string, EditorOpener, std::less<>> table;
    return table;
}

// Holds an empty function until one is set, which chooseSelectorType() takes as "no chooser".
TypeChooserOpener& chooser()
{
    static TypeChooserOpener opener;
    return opener;
}

} // namespace

// Compares the whole class name, so a derived selector class gets its own editor and not that of
// its base.
std::string_view selectorEditorClassName(const CssSelector& selector)
{
    for (const EditorChoice& choice : kEditors)
        if (selector.className() == choice.selectorClass)
            return choice.editorClass;
    return kAnySelectorEditor;
}

void setEditorOpener(std::string_view editorClassName, EditorOpener opener)
{
    // An empty function is never stored, which is why openEditor() can call what it finds without
    // testing it. Registering a name again replaces its opener; withdrawing an unknown name does
    // nothing.
    if (opener)
        openers().insert_or_assign(std::string(editorClassName), std::move(opener));
    else if (auto found = openers().find(editorClassName); found != openers().end())
        openers().erase(found);
}

bool hasEditorOpener(std::string_view editorClassName) { return openers().contains(editorClassName); }

std::optional<EditedObject> openEditor(std::string_view editorClassName, EditedObject object,
                                       const EditingContext& context)
{
    const auto found = openers().find(editorClassName);
    if (found == openers().end())
        return std::nullopt;
    // A copy: the editor may register or withdraw openers while it runs.
    const EditorOpener open = found->second;
    // The object is moved into the editor, so after a cancel the caller has nothing left of what
    // it passed in.
    return open(std::move(object), context);
}

// The editor class is chosen from the original, but only the clone is handed over. A null result
// means that the editor was cancelled or not registered, or that its answer held no selector.
std::unique_ptr<CssSelector> editSelectorCopy(const CssSelector& selector, const EditingContext& context)
{
    EditedObject copy;
    copy.selector = selector.clone();
    // Marks the clone as something the document already holds; the objects made for new kinds
    // leave this false.
    copy.existing = true;
    auto result = openEditor(selectorEditorClassName(selector), std::move(copy), context);
    if (!result)
        return nullptr;
    return std::move(result->selector);
}

namespace {

// One function is made for each selector class, so that the table of kinds can hold them all as
// plain pointers of one type. The statement member stays null.
template <typename Kind>
EditedObject newSelectorObject()
{
    EditedObject object;
    object.selector = std::make_unique<Kind>();
    return object;
}

// The counterpart for statements: here the selector member stays null, and a caller can tell the
// two apart by which member is set.
template <typename Kind>
EditedObject newStatementObject()
{
    EditedObject object;
    object.statement = std::make_shared<Kind>();
    return object;
}

// Keeps a factory instead of a ready object, because each call must give a new one: a stored
// statement would be shared by everyone who asked for that kind.
struct KindRow {
    std::string_view editor;
    EditedObject (*make)();
};

} // namespace

// The kind decides the editor here, not the class of the object. Link and dynamic pseudo-classes
// both make a CssPseudoClassSelector but open different editors; once made, either is edited again
// through selectorEditorClassName(), which knows only the class.
std::optional<KindEditor> newObjectOfKind(std::string_view kind)
{
    // Most rows named as rules make a statement, but "@page Rule" makes a selector, so a caller
    // must look at which member is filled and not at the kind's name.
    static const std::map<std::string_view, KindRow> kinds{
        {"HTML Element Selector", {"CSS Basic Selector Editor", newSelectorObject<CssBasicSelector>}},
        {"Class Selector", {"CSS Class Selector Editor", newSelectorObject<CssClassSelector>}},
        {"ID Selector", {"CSS ID Selector Editor", newSelectorObject<CssIdSelector>}},
        {"Contextual Selector", {"CSS Contextual Selector Editor", newSelectorObject<CssContextualSelector>}},
        {"Pseudo Class Selector", {"CSS Pseudo Class Selector Editor", newSelectorObject<CssPseudoClassSelector>}},
        {"Link Pseudo Class Selector", {"CSS Pseudo Class Selector Editor", newSelectorObject<CssPseudoClassSelector>}},
        {"Dynamic Pseudo Class Selector",
         {"CSS Dynamic Pseudo Class Selector Editor", newSelectorObject<CssPseudoClassSelector>}},
        {"Language Pseudo Class Selector",
         {"CSS Language Pseudo Class Selector Editor", newSelectorObject<CssLanguagePseudoClassSelector>}},
        {"Pseudo Element Selector",
         {"CSS Pseudo Element Selector Editor", newSelectorObject<CssPseudoElementSelector>}},
        {"Selector Group", {"CSS Group Selector Editor", newSelectorObject<CssGroupSelector>}},
        {"Child Selector", {"CSS Child Selector Editor", newSelectorObject<CssChildSelector>}},
        {"Adjacent Selector", {"CSS Adjacent Selector Editor", newSelectorObject<CssAdjacentSelector>}},
        {"First Child Selector", {"CSS First Child Selector Editor", newSelectorObject<CssFirstChildSelector>}},
        {"Attribute Selector", {"CSS Attribute Selector Editor", newSelectorObject<CssAttributeSelector>}},
        {"Row and Column Selector", {"CSS Row and Column Selector Editor", newSelectorObject<CssRowAndColumnSelector>}},
        {"Current Selectors", {"CSS Current Selector Editor", newSelectorObject<CssGenericSelector>}},
        {"Any Selector", {"CSS Any Selector Editor", newSelectorObject<CssGenericSelector>}},
        {"Comment", {"CSS Comment Editor", newStatementObject<CssComment>}},
        {"HTML Comment Tag", {"CSS HTML Comment Token Editor", newStatementObject<CssHtmlCommentToken>}},
        {"@import Rule", {"CSS @rule Editor", newStatementObject<CssAtRule>}},
        {"@-rule", {"CSS @rule Editor", newStatementObject<CssAtRule>}},
        {"@page Rule", {"CSS At Page Rule Editor", newSelectorObject<CssAtPageSelector>}},
        {"@media Rule", {"CSS At Media Rule Editor", newStatementObject<CssAtMediaRule>}},
        {"@font-face Rule", {"CSS At Font Face Rule Editor", newStatementObject<CssAtFontFaceRule>}},
    };
    const auto found = kinds.find(kind);
    if (found == kinds.end())
        return std::nullopt;
    // The factory runs only after the name is found, so an unknown kind creates nothing.
    return KindEditor{found->second.editor, found->second.make()};
}

void setTypeChooserOpener(TypeChooserOpener opener) { chooser() = std::move(opener); }

std::optional<std::string> chooseSelectorType(std::string_view prompt, const std::vector<std::string>& kinds)
{
    if (!chooser())
        return std::nullopt;
    // Copied for the same reason as in openEditor(): the chooser may be replaced while it is still
    // running.
    const TypeChooserOpener open = chooser();
    auto kind = open(prompt, kinds);
    // An empty kind counts as a cancel, so a caller never receives a name that is present but
    // blank.
    if (kind && kind->empty())
        return std::nullopt;
    return kind;
}

// Each name here must also be a key in newObjectOfKind(), spelled exactly alike, or choosing it
// would give no object. That table has three more keys, for kinds offered elsewhere.
const std::vector<std::string>& getSelectorTypes()
{
    static const std::vector<std::string> kinds{"HTML Element Selector",
                                                "Class Selector",
                                                "ID Selector",
                                                "Contextual Selector",
                                                "Link Pseudo Class Selector",
                                                "Dynamic Pseudo Class Selector",
                                                "Language Pseudo Class Selector",
                                                "Pseudo Element Selector",
                                                "Selector Group",
                                                "Child Selector",
                                                "Adjacent Selector",
                                                "First Child Selector",
                                                "Attribute Selector",
                                                "Row and Column Selector",
                                                "Any Selector",
                                                "Comment",
                                                "HTML Comment Tag",
                                                "@import Rule",
                                                "@page Rule",
                                                "@media Rule",
                                                "@font-face Rule"};
    return kinds;
}

// Walks the text once, skipping strings, comments and escapes so that signs inside them do not
// count. A comma is ordinary content, so 'H1, H2' passes as one selector, a group. A comment is
// not content, so a text holding nothing else fails.
bool isOneSelectorText(std::string_view text)
{
    bool content = false;
    int brackets = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            // A string runs to its closing quote; a backslash escapes the next character.
            std::size_t j = i + 1;
            // The step of two can pass the end: in '"a\' the backslash at 2 takes j to 4 in a text
            // of length 3. That is why the test below is ">=" and not "==".
            while (j < text.size() && text[j] != c)
                j += text[j] == '\\' ? 2 : 1;
            if (j >= text.size())
                return false;
            i = j;
            content = true;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const auto end = text.find("*/", i + 2);
            if (end == std::string_view::npos)
                return false;
            // Stops on the closing slash; the loop's own increment then moves past it.
            i = end + 1;
        } else if (c == '(' || c == '[') {
            ++brackets;
            content = true;
        } else if (c == ')' || c == ']') {
            // Checked at each closing bracket and not just at the end, since ')(' would also come
            // out at zero.
            if (--brackets < 0)
                return false;
        } else if (c == '\\' && i + 1 < text.size()) {
            // An escaped character is part of a name, whatever it is.
            ++i;
            // Even an escaped blank counts as content, and an escaped brace or semicolon does not
            // end the selector.
            content = true;
        } else if (c == '{' || c == '}' || c == ';') {
            // Also inside brackets: a statement ends at a brace or semicolon wherever it stands.
            return false;
        } else if (!foundation::isWhitespaceByte(static_cast<unsigned char>(c))) {
            content = true;
        }
    }
    return content && brackets == 0;
}

// Works in two passes: the first only counts, and stops at the second statement; the second reads
// the statement that is returned.
StatementPtr parseOneStatementText(std::string_view text)
{
    // A field is checked whole on every change: one that holds a pasted style sheet is told from
    // its second statement, without making the others, which would take memory in proportion to
    // them.
    syntax::StatementTexts pieces(text);
    std::size_t made = 0;
    // Pieces that parse to nothing are not counted, so they do not make a text fail.
    for (syntax::StatementText piece; pieces.next(piece);)
        if (parseStatement(piece.text) && ++made > 1)
            return nullptr;
    std::vector<StatementPtr> read = extractStatements(text);
    // The loop above turns away only texts with two or more, so a text that makes no statement is
    // refused here.
    if (read.size() != 1)
        return nullptr;
    return read.front();
}

// Names are matched exactly, letter case included. One that is not listed gives Anything, for
// which getFieldFault() accepts every text.
FieldHolds fieldHoldsNamed(std::string_view name)
{
    static const std::map<std::string_view, FieldHolds, std::less<>> names{{"text", FieldHolds::Text},
                                                                           {"name", FieldHolds::Name},
                                                                           {"identifier", FieldHolds::Identifier},
                                                                           {"element", FieldHolds::Element},
                                                                           {"selector", FieldHolds::Selector},
                                                                           {"statement", FieldHolds::Statement},
                                                                           {"whole number", FieldHolds::WholeNumber},
                                                                           {"counter", FieldHolds::Counter}};
    const auto found = names.find(name);
    return found == names.end() ? FieldHolds::Anything : found->second;
}

bool isCssIdentifier(std::string_view text)
{
    // Refusing a lone "-" here also guarantees that text[1] exists when the next test finds a
    // leading "-".
    if (text.empty() || text == "-")
        return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (isDigit(text[0]) || (text[0] == '-' && isDigit(text[1])))
        return false;
    for (const char c : text) {
        // Bytes from 0x80 up are the parts of non-ASCII characters in UTF-8 and are accepted. The
        // cast matters because a plain char may be signed, which would make those bytes negative
        // and so less than 0x80.
        const auto byte = static_cast<unsigned char>(c);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !isDigit(c) && c != '-' && c != '_' && byte < 0x80)
            return false;
    }
    return true;
}

// A plain identifier is returned at once; otherwise each byte is copied, escaped by its code or
// given a backslash. A lone "-" becomes '\-', and an empty name stays empty.
std::string cssNameOf(std::string_view name)
{
    if (isCssIdentifier(name))
        return std::string(name);
    std::string out;
    out.reserve(name.size() + 8);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A digit that would start the name, or follow a leading "-", needs an escape by code. A
        // bare backslash would not do: '\2col' reads as the hexadecimal code 2c, a comma, followed
        // by 'ol'.
        const bool digit = c >= '0' && c <= '9';
        // NUL must be tested first, as it would otherwise fall under the control characters below
        // 0x20.
        if (c == 0)
            out += "\xEF\xBF\xBD"; // U+FFFD, which CSS reads a NUL as
        else if (c < 0x20 || c == 0x7F || (digit && (i == 0 || (i == 1 && name[0] == '-'))))
            out += syntax::escapeOf(c);
        else if (syntax::isNameByte(c) && !(c == '-' && name.size() == 1))
            out += static_cast<char>(c);
        else
            (out += '\\') += static_cast<char>(c);
    }
    return out;
}

// Escapes are read by the same routine that reads the content of a quoted string.
std::string nameValue(std::string_view written) { return syntax::stringContentValue(written); }

// 'a\.b' says 'a.b', which is written 'a\.b' again, so it can be shown. '\61' says 'a', which is
// written 'a', so it cannot.
bool showsAsName(std::string_view written) { return cssNameOf(nameValue(written)) == written; }

// Returns a key for the message catalogue, not text to show as it is.
std::optional<std::string> getFieldFault(FieldHolds holds, std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // The empty text has already been let through, so true here means at least one digit and
    // nothing else.
    const bool digits = text.find_first_not_of("0123456789") == std::string_view::npos;
    switch (holds) {
    case FieldHolds::Anything:
        return std::nullopt;
    case FieldHolds::Text:
    case FieldHolds::Name:
        return text.find_first_of("\r\n") == std::string_view::npos ? std::nullopt
                                                                    : std::optional<std::string>("Field Not One Line");
    case FieldHolds::Identifier:
        return isCssIdentifier(text) ? std::nullopt : std::optional<std::string>("Field Not An Identifier");
    case FieldHolds::Element:
        return text == "*" || isCssIdentifier(text) ? std::nullopt : std::optional<std::string>("Field Not An Element");
    // White space or a comment alone is a fault here, since only the truly empty text is passed
    // early.
    case FieldHolds::Selector:
        return isOneSelectorText(text) ? std::nullopt : std::optional<std::string>("Field Not One Selector");
    case FieldHolds::Statement:
        // Taken whole as it was typed: what it leaves open would be closed where it ends.
        if (syntax::leavesOpen(text))
            return "Field Leaves Open";
        try {
            return parseOneStatementText(text) ? std::nullopt : std::optional<std::string>("Field Not One Statement");
        } catch (const std::bad_alloc&) {
            // A statement too large for the memory left: refused as a paste of it would be.
            return "Not Enough Memory for Text";
        }
    // Nine digits at most keep the value at or below 999999999, which fits a 32-bit int; ten
    // digits might not.
    case FieldHolds::WholeNumber:
        return digits && text.size() <= 9 ? std::nullopt : std::optional<std::string>("Field Not A Whole Number");
    // Needs one digit other than zero: '0' and '000' are refused, '007' is accepted.
    case FieldHolds::Counter:
        return digits && text.size() <= 9 && text.find_first_not_of('0') != std::string_view::npos
                   ? std::nullopt
                   : std::optional<std::string>("Field Not A Counter");
    }
    // Every case returns, so this is reached only by a value outside the enumeration. Without a
    // default, a compiler can warn of an enumerator that has no case.
    return std::nullopt;
}

} // namespace vellicor::statements
