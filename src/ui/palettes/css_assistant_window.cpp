#include "ui/palettes/css_assistant_window.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "foundation/assistant_messages.h"
#include "foundation/css_preferences.h"
#include "foundation/kel_object.h"
#include "model/statements/css_at_media_rule.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "ui/palettes/palettes.h"
#include "ui/shell/css_style_sheet_window.h"
#include "ui/shell/shell_accessibility.h"

namespace vellicor::palettes {

namespace {

constexpr std::string_view noWindowMessage = "No Window Assistant Message";

// The classes of the windows the assistant tells apart, each with its superclass. The editors are
// one C++ class per family, told apart by their class name: this is the tree their names stand in.
struct WindowClass {
    std::string_view name;
    std::string_view superclass;
};

constexpr std::string_view contextualMenuWindow = "Kel Windows Contextual Menu Window";

constexpr std::array windowClasses{
    WindowClass{"CSS Style Sheet Window", contextualMenuWindow},
    WindowClass{"CSS Selector Type Chooser", contextualMenuWindow},
    WindowClass{"CSS Selector Editor", contextualMenuWindow},
    WindowClass{"CSS Group Selector Editor", "CSS Selector Editor"},
    WindowClass{"CSS Child Selector Editor", "CSS Group Selector Editor"},
    WindowClass{"CSS Contextual Selector Editor", "CSS Group Selector Editor"},
    WindowClass{"CSS Adjacent Selector Editor", "CSS Contextual Selector Editor"},
    WindowClass{"CSS Basic Selector Editor", "CSS Selector Editor"},
    WindowClass{"CSS Class Selector Editor", "CSS Basic Selector Editor"},
    WindowClass{"CSS ID Selector Editor", "CSS Basic Selector Editor"},
    WindowClass{"CSS Pseudo Element Selector Editor", "CSS Basic Selector Editor"},
    WindowClass{"CSS Row and Column Selector Editor", "CSS Pseudo Element Selector Editor"},
    WindowClass{"CSS First Child Selector Editor", "CSS Pseudo Element Selector Editor"},
    WindowClass{"CSS Attribute Selector Editor", "CSS Pseudo Element Selector Editor"},
    WindowClass{"CSS Dynamic Pseudo Class Selector Editor", "CSS Pseudo Element Selector Editor"},
    WindowClass{"CSS Language Pseudo Class Selector Editor", "CSS Pseudo Element Selector Editor"},
    WindowClass{"CSS Pseudo Class Selector Editor", "CSS Selector Editor"},
    WindowClass{"CSS2 Pseudo Class Selector Editor", "CSS Pseudo Class Selector Editor"},
    WindowClass{"CSS At Page Rule Editor", "CSS Selector Editor"},
    WindowClass{"CSS At Media Rule Editor", "CSS Selector Editor"},
    WindowClass{"CSS @rule Editor", "CSS Selector Editor"},
    WindowClass{"CSS At Import Rule Editor", "CSS @rule Editor"},
    WindowClass{"CSS At Font Face Rule Editor", "CSS Selector Editor"},
    WindowClass{"CSS Comment Editor", "CSS Selector Editor"},
    WindowClass{"CSS HTML Comment Token Editor", "CSS Selector Editor"},
    WindowClass{"CSS Any Selector Editor", "CSS Selector Editor"},
    WindowClass{"CSS Current Selector Editor", "CSS Selector Editor"},
    WindowClass{"CSS First Element Counter Editor", "Window"},
    WindowClass{"CSS Other Counter Editor", "Window"},
};

// The class of that name in the tree, linked to its superclasses; none for a class not in it.
const foundation::ClassInfo* findWindowClass(std::string_view name)
{
    static const std::map<std::string_view, foundation::ClassInfo> classes = [] {
        std::map<std::string_view, foundation::ClassInfo> linked;
        for (const WindowClass& row : windowClasses)
            linked[row.superclass] = {row.superclass};
        for (const WindowClass& row : windowClasses)
            linked[row.name].name = row.name;
        for (const WindowClass& row : windowClasses)
            linked[row.name].superclass = &linked[row.superclass];
        return linked;
    }();
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

// The text of each class, in the order the classes are tried: a subclass before its superclass.
struct MessageRow {
    std::string_view windowClass;
    std::string_view persistent;
};

constexpr std::array messageOrder{
    MessageRow{"CSS Selector Type Chooser", "Selector Type Chooser Assistant Message"},
    MessageRow{"CSS Row and Column Selector Editor", "Row and Column Assistant Message"},
    MessageRow{"CSS First Child Selector Editor", "First Child Element Selector Editor Assistant Message"},
    MessageRow{"CSS Child Selector Editor", "Child Element Selector Editor Assistant Message"},
    MessageRow{"CSS Adjacent Selector Editor", "Adjacent Element Selector Editor Assistant Message"},
    MessageRow{"CSS Attribute Selector Editor", "Attribute Element Selector Editor Assistant Message"},
    MessageRow{"CSS Contextual Selector Editor", "Contextual Selector Editor Assistant Message"},
    MessageRow{"CSS Group Selector Editor", "Group Selector Editor Assistant Message"},
    MessageRow{"CSS Dynamic Pseudo Class Selector Editor", "Dynamic Pseudo Class Selector Editor Assistant Message"},
    MessageRow{"CSS Language Pseudo Class Selector Editor", "Language Pseudo Class Selector Editor Assistant Message"},
    MessageRow{"CSS Pseudo Element Selector Editor", "Pseudo Element Selector Editor Assistant Message"},
    MessageRow{"CSS Class Selector Editor", "Class Selector Editor Assistant Message"},
    MessageRow{"CSS Pseudo Class Selector Editor", "Pseudo Class Selector Editor Assistant Message"},
    MessageRow{"CSS At Page Rule Editor", "At Page Rule Editor Assistant Message"},
    MessageRow{"CSS At Media Rule Editor", "At Media Rule Editor Assistant Message"},
    MessageRow{"CSS @rule Editor", "@rule CSS2 Editor Assistant Message"},
    MessageRow{"CSS Comment Editor", "Comment Editor Assistant Message"},
    MessageRow{"CSS Any Selector Editor", "Any Selector Editor Assistant Message"},
    MessageRow{"CSS HTML Comment Token Editor", "HTML Comment Token Editor Assistant Message"},
    MessageRow{"CSS ID Selector Editor", "ID Selector Editor Assistant Message"},
    MessageRow{"CSS Basic Selector Editor", "Basic Selector Editor Assistant Message"},
};

// The texts part their paragraphs by CR CR or by CR LF CR LF, as they were written: each line end
// of either kind is one line end of the text shown.
std::string shownLines(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r') {
            shown += '\n';
            if (at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
        } else {
            shown += text[at];
        }
    }
    return shown;
}

std::vector<CssAssistantWindow*> openAssistants()
{
    std::vector<CssAssistantWindow*> open;
    for (platform::Window* floater : platform::getDesktop().findFloaters(assistantName))
        if (auto* assistant = dynamic_cast<CssAssistantWindow*>(floater))
            open.push_back(assistant);
    return open;
}

} // namespace

CssAssistantWindow::CssAssistantWindow() : CssPalette("CSS Assistant Window")
{
    shell::nameItemsForAccessibility(*this);
    addOperation("Show Assistant?", [this](const foundation::OperationInputs&) {
        if (const auto settings = getPreferences())
            settings->setShowAssistant(!findWindowItem("Radio Button").isChecked());
        return true;
    });
}

bool CssAssistantWindow::open()
{
    if (!CssPalette::open())
        return false;
    const auto settings = getPreferences();
    findWindowItem("Radio Button").setChecked(settings && !settings->getShowAssistant());
    return true;
}

void CssAssistantWindow::setAssistantMessage(const platform::Window* window)
{
    setAssistant(assistantMessageName(window));
}

void CssAssistantWindow::setAssistant(std::string_view persistentName)
{
    // Each activation tells the assistant again: the same text keeps the reader's place in it.
    if (persistentName == shown_)
        return;
    shown_ = persistentName;
    findWindowItem("Assistant Message").setValue(shownLines(foundation::getAssistantMessage(persistentName)));
}

std::string_view assistantMessageName(const platform::Window* window)
{
    const foundation::ClassInfo* windowClass = window ? findWindowClass(window->getClassName()) : nullptr;
    if (!windowClass)
        return noWindowMessage;
    if (foundation::isOrIsADescendent(*windowClass, "CSS Style Sheet Window")) {
        const auto* sheet = dynamic_cast<const shell::CssStyleSheetWindow*>(window);
        if (!sheet || sheet->getSelectedStatements().empty())
            return "Style Sheet Assistant Message";
        // An @media rule has no properties to edit; what its row leaves open is how a rule goes
        // inside it.
        const document::CssStyleSheet* document = sheet->getStyleSheet();
        if (document && dynamic_cast<const statements::CssAtMediaRule*>(document->getCurrentStatement().get()))
            return "Style Sheet Media Rule Selected Assistant Message";
        return "Style Sheet Selected Assistant Message";
    }
    for (const MessageRow& row : messageOrder)
        if (foundation::isOrIsADescendent(*windowClass, row.windowClass))
            return row.persistent;
    return noWindowMessage;
}

void openAssistant()
{
    const std::vector<CssAssistantWindow*> open = openAssistants();
    CssAssistantWindow& assistant = open.empty() ? static_cast<CssAssistantWindow&>(
                                                       keepPalette(std::make_unique<CssAssistantWindow>()))
                                                 : *open.front();
    (void)assistant.open();
    // The assistant is read beside the window it explains: the keyboard stays with that window.
    if (platform::Window* main = platform::getDesktop().getMainWindow())
        main->widget()->activateWindow();
    showAssistantMessage(platform::getDesktop().getFrontWindow());
}

void showAssistantMessage(const platform::Window* window)
{
    for (CssAssistantWindow* assistant : openAssistants())
        assistant->setAssistantMessage(window);
}

} // namespace vellicor::palettes
