#include "model/statements/selector_editor_table.h"

#include <array>
#include <map>
#include <utility>

#include "model/statements/css_selector.h"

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

std::map<std::string, SelectorEditorOpener, std::less<>>& openers()
{
    static std::map<std::string, SelectorEditorOpener, std::less<>> table;
    return table;
}

} // namespace

std::string_view selectorEditorClassName(const CssSelector& selector)
{
    for (const EditorChoice& choice : kEditors)
        if (selector.className() == choice.selectorClass)
            return choice.editorClass;
    return kAnySelectorEditor;
}

void setSelectorEditorOpener(std::string_view editorClassName, SelectorEditorOpener opener)
{
    if (opener)
        openers().insert_or_assign(std::string(editorClassName), std::move(opener));
    else if (auto found = openers().find(editorClassName); found != openers().end())
        openers().erase(found);
}

void openSelectorEditor(CssSelector& selector)
{
    const auto found = openers().find(selectorEditorClassName(selector));
    if (found == openers().end())
        return;
    // A copy: the editor may register or withdraw openers while it runs.
    const SelectorEditorOpener open = found->second;
    open(selector);
}

} // namespace vellicor::statements
