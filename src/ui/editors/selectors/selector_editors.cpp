#include "ui/editors/selectors/selector_editors.h"

#include <algorithm>

#include "document/style_sheet_window_port.h"
#include "foundation/message_catalogue.h"
#include "foundation/ui/foundation_widgets.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/selector_editor_table.h"
#include "platform/desktop.h"
#include "platform/window_builder.h"
#include "ui/editors/selectors/basic_selector_editors.h"
#include "ui/editors/selectors/css_current_selector_editor.h"
#include "ui/editors/selectors/css_selector_type_chooser.h"
#include "ui/editors/selectors/group_selector_editors.h"
#include "ui/editors/selectors/selector_fields.h"

namespace vellicor::editors {

namespace {

template <typename Item>
platform::ItemFactory withParent()
{
    return [](const QJsonObject&, QWidget* parent) { return new Item(parent); };
}

// What an editor of the selector's kind cannot show, so that it would write something else back
// ("the class name a.b"); "" when it can show the whole selector.
std::string whatItCannotShow(const statements::CssSelector& selector)
{
    using namespace statements;
    const auto unshownPart = [](std::string_view what, std::string_view part) {
        return foundation::substitute("the ^0 \"^1\"", {what, part});
    };
    const auto element = [&](const std::string& name) {
        return name.empty() || name == "*" || isCssIdentifier(name) ? std::string() : unshownPart("element", name);
    };
    if (const auto* named = dynamic_cast<const CssClassSelector*>(&selector)) {
        if (!named->getClass().empty() && !isCssIdentifier(named->getClass()))
            return unshownPart("class name", named->getClass());
        return element(named->getBasicSelector().value_or(""));
    }
    if (const auto* named = dynamic_cast<const CssIdSelector*>(&selector)) {
        if (!named->getId().empty() && !isCssIdentifier(named->getId()))
            return unshownPart("identifier", named->getId());
        return element(named->getBasicSelector().value_or(""));
    }
    if (selector.className() == "CSS Basic Selector")
        return element(selector.getValue());
    return "";
}

// Opens the editor of the selector's kind, or the free-text editor with a line saying why when
// that editor cannot show the selector.
template <typename Editor, typename... Arguments>
statements::EditorOpener showingAll(Arguments... arguments)
{
    return [arguments...](statements::EditedObject object, const statements::EditingContext& context) {
        if (object.selector) {
            const std::string unshown = whatItCannotShow(*object.selector);
            if (!unshown.empty()) {
                CssAnySelectorEditor editor(
                    foundation::substitute(foundation::getMessage("Free Text Because"), {unshown}));
                return editor.editSelector(std::move(object), context);
            }
        }
        Editor editor(arguments...);
        return editor.editSelector(std::move(object), context);
    };
}

// Hides the visible palettes, all or all but the assistant, and answers how to show them again.
std::function<void()> hidePalettes(bool keepAssistant)
{
    std::vector<platform::Window*> hidden;
    for (platform::Window* window : platform::getDesktop().getAllFloating()) {
        if (window->isVisible() && !(keepAssistant && window->getName() == "Assistant")) {
            window->setVisible(false);
            hidden.push_back(window);
        }
    }
    return [hidden] {
        const auto& open = platform::getDesktop().getAllWindows();
        for (platform::Window* window : hidden)
            if (std::find(open.begin(), open.end(), window) != open.end())
                window->setVisible(true);
    };
}

} // namespace

void registerSelectorEditors()
{
    static const bool registered = [] {
        foundation::ui::registerFoundationWidgets();
        platform::registerItemClass("CSS Selector Edit Text", withParent<CssSelectorEditText>());
        platform::registerItemClass("CSS Simple Integer Edit Text", withParent<CssSimpleIntegerEditText>());
        platform::registerItemClass("CSS Selector Scroll List", withParent<CssSelectorScrollList>());

        statements::setEditorOpener("CSS Basic Selector Editor", showingAll<CssBasicSelectorEditor>());
        statements::setEditorOpener("CSS Class Selector Editor", showingAll<CssClassOrIdSelectorEditor>(false));
        statements::setEditorOpener("CSS ID Selector Editor", showingAll<CssClassOrIdSelectorEditor>(true));
        statements::setEditorOpener("CSS Any Selector Editor", openerOf<CssAnySelectorEditor>());
        statements::setEditorOpener("CSS Current Selector Editor", openerOf<CssCurrentSelectorEditor>());
        for (const char* group : {"CSS Group Selector Editor", "CSS Contextual Selector Editor",
                                  "CSS Child Selector Editor", "CSS Adjacent Selector Editor"})
            statements::setEditorOpener(group, openerOf<CssGroupSelectorEditor>(std::string_view(group)));

        statements::setTypeChooserOpener([](std::string_view prompt, const std::vector<std::string>& kinds) {
            CssSelectorTypeChooser chooser;
            chooser.setPrompt(prompt);
            chooser.setSelectorTypes(kinds);
            const std::string kind = chooser.chooseAnotherSelector();
            return kind.empty() ? std::nullopt : std::optional<std::string>(kind);
        });
        document::setFloatingWindowsHider(hidePalettes);
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::editors
