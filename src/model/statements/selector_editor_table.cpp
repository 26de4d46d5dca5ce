#include "model/statements/selector_editor_table.h"

#include <array>
#include <map>
#include <utility>

#include "foundation/text_routines.h"
#include "model/statements/statement_parser.h"

namespace vellicor::statements {

namespace {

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
constexpr std::string_view kAnySelectorEditor = "CSS Any Selector Editor";

std::map<std::string, EditorOpener, std::less<>>& openers()
{
    static std::map<std::string, EditorOpener, std::less<>> table;
    return table;
}

TypeChooserOpener& chooser()
{
    static TypeChooserOpener opener;
    return opener;
}

} // namespace

std::string_view selectorEditorClassName(const CssSelector& selector)
{
    for (const EditorChoice& choice : kEditors)
        if (selector.className() == choice.selectorClass)
            return choice.editorClass;
    return kAnySelectorEditor;
}

void setEditorOpener(std::string_view editorClassName, EditorOpener opener)
{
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
    return open(std::move(object), context);
}

std::unique_ptr<CssSelector> editSelectorCopy(const CssSelector& selector, const EditingContext& context)
{
    EditedObject copy;
    copy.selector = selector.clone();
    auto result = openEditor(selectorEditorClassName(selector), std::move(copy), context);
    if (!result)
        return nullptr;
    return std::move(result->selector);
}

void setTypeChooserOpener(TypeChooserOpener opener) { chooser() = std::move(opener); }

std::optional<std::string> chooseSelectorType(std::string_view prompt, const std::vector<std::string>& kinds)
{
    if (!chooser())
        return std::nullopt;
    const TypeChooserOpener open = chooser();
    auto kind = open(prompt, kinds);
    if (kind && kind->empty())
        return std::nullopt;
    return kind;
}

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

bool isOneSelectorText(std::string_view text)
{
    bool content = false;
    int brackets = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            // A string runs to its closing quote; a backslash escapes the next character.
            std::size_t j = i + 1;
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
            i = end + 1;
        } else if (c == '(' || c == '[') {
            ++brackets;
            content = true;
        } else if (c == ')' || c == ']') {
            if (--brackets < 0)
                return false;
        } else if (brackets == 0 && (c == '{' || c == '}' || c == ';')) {
            return false;
        } else if (!foundation::isWhitespaceByte(static_cast<unsigned char>(c))) {
            content = true;
        }
    }
    return content && brackets == 0;
}

StatementPtr parseOneStatementText(std::string_view text)
{
    std::vector<StatementPtr> made = extractStatements(text);
    if (made.size() != 1)
        return nullptr;
    return made.front();
}

} // namespace vellicor::statements
