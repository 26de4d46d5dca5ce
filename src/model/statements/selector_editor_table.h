#pragma once

#include <functional>
#include <string>
#include <string_view>

// Which editor window edits a selector. A selector's exact class (never a base class) chooses an
// editor class by name; the editors register how each of their classes is opened on a selector.
// The opener runs the editor modally and writes a confirmed result back into that same selector.
namespace vellicor::statements {

class CssSelector;

using SelectorEditorOpener = std::function<void(CssSelector& selector)>;

// The name of the editor class for the selector's own class: "CSS Child Selector Editor" for a
// child selector although it is also contextual, "CSS Any Selector Editor" for the generic
// selector and for any class without an editor of its own.
std::string_view selectorEditorClassName(const CssSelector& selector);

// Registers (or, with an empty opener, withdraws) the opener of an editor class.
void setSelectorEditorOpener(std::string_view editorClassName, SelectorEditorOpener opener);

// Opens the selector's editor on it; does nothing while no opener is registered for that editor.
void openSelectorEditor(CssSelector& selector);

} // namespace vellicor::statements
