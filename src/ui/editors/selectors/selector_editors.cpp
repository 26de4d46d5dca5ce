/*
 * Registers how each kind of selector is opened for editing, and picks the free-text editor when
 * the kind's own form would lose something. Most openers come from showingAll, which asks
 * whatItCannotShow first; pseudo-class selectors go through openPseudoClassEditor, which weighs
 * the link editor, the dynamic editor and free text. registerSelectorEditors installs the item
 * classes, these openers, the type chooser and the palette hider. It has to run before a selector
 * editor is opened through the table.
 */
#include "ui/editors/selectors/selector_editors.h"

#include <algorithm>

#include "document/style_sheet_window_port.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/selector_editor_table.h"
#include "model/values/vocabulary.h"
#include "platform/desktop.h"
#include "platform/window_builder.h"
#include "ui/editors/selectors/basic_selector_editors.h"
#include "ui/editors/selectors/css_current_selector_editor.h"
#include "ui/editors/selectors/css_row_and_column_selector_editor.h"
#include "ui/editors/selectors/css_selector_type_chooser.h"
#include "ui/editors/selectors/group_selector_editors.h"
#include "ui/editors/selectors/pseudo_selector_editors.h"
#include "ui/editors/selectors/selector_fields.h"
#include "ui/widgets/widgets.h"

namespace vellicor::editors {

namespace {

// Makes a factory for a widget class whose constructor takes just a parent. The JSON description
// is ignored, and a parent that is given owns the new widget, as usual in Qt.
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
    // A part of a million characters is known by its beginning, and a line of text that quotes it
    // whole would take seconds to lay out.
    const auto unshownPart = [](std::string_view what, std::string_view part) {
        constexpr std::size_t kLongestQuote = 80;
        return foundation::substitute("the ^0 \"^1\"", {what, foundation::beginningOf(part, kLongestQuote)});
    };
    // Answers "" for an element the form can show. An empty name and "*" pass without being
    // identifiers.
    const auto element = [&](const std::string& name) {
        return name.empty() || name == "*" || isCssIdentifier(name) ? std::string() : unshownPart("element", name);
    };
    // The name is examined before the element, so when both are unsuitable the message quotes the
    // name.
    if (const auto* named = dynamic_cast<const CssClassSelector*>(&selector)) {
        if (!showsAsName(named->getClass()))
            return unshownPart("class name", named->getClass());
        return element(named->getBasicSelector().value_or(""));
    }
    if (const auto* named = dynamic_cast<const CssIdSelector*>(&selector)) {
        if (!showsAsName(named->getId()))
            return unshownPart("identifier", named->getId());
        return element(named->getBasicSelector().value_or(""));
    }
    if (selector.className() == "CSS Basic Selector")
        return element(selector.getValue());
    if (const auto* language = dynamic_cast<const CssLanguagePseudoClassSelector*>(&selector)) {
        const std::string& code = language->getLanguageCode();
        // A code that comes back unchanged from languageCodeToLanguage counts as one without a
        // language name, which the chooser could not show. An empty code passes.
        return code.empty() || values::languageCodeToLanguage(code) != code ? "" : unshownPart("language", code);
    }
    // The class name is checked besides the cast, so that derived kinds do not have their
    // pseudo-element compared with this list.
    if (const auto* pseudo = dynamic_cast<const CssPseudoElementSelector*>(&selector);
        pseudo && pseudo->className() == "CSS Pseudo Element Selector") {
        const auto& shown = pseudoElements();
        const std::string& part = pseudo->getPseudoElement();
        return part.empty() || std::find(shown.begin(), shown.end(), part) != shown.end()
                   ? ""
                   : unshownPart("pseudo-element", part);
    }
    if (const auto* rows = dynamic_cast<const CssRowAndColumnSelector*>(&selector)) {
        // Both counts are optional, and a missing one passes. They are held to different rules:
        // the start has to be a whole number, the interval a counter.
        if (const auto& start = rows->getStartingAt(); start && getFieldFault(FieldHolds::WholeNumber, *start))
            return unshownPart("count", *start);
        // Every 0th one is no count the editor offers.
        if (const auto& every = rows->getEveryNth(); every && getFieldFault(FieldHolds::Counter, *every))
            return unshownPart("count", *every + "%");
        return "";
    }
    if (const auto* attribute = dynamic_cast<const CssAttributeSelector*>(&selector)) {
        if (!showsAsName(attribute->getAttribute()))
            return unshownPart("attribute", attribute->getAttribute());
        const std::string value = attribute->getAttributeValue().value_or("");
        // Sends the value through the field and back. A difference, such as an escape that would
        // be spelled another way, means that opening and closing the form would alter the
        // selector.
        return attributeValueWritten(attributeValueShown(value)) == value ? "" : unshownPart("attribute value", value);
    }
    // Kinds that no branch above has claimed count as fully shown.
    return "";
}

// Whether the link editor shows the whole element part of a link selector ("A.nav", "A[href]").
bool linkEditorShows(std::string_view element)
{
    // Also rules out an empty element before the parsing. It looks for a colon and at the first
    // two characters, so "A.nav P" would get past it; the class of the parsed selector below
    // settles such cases.
    if (!isLinkElement(element))
        return false;
    const auto part = statements::selectorFromText(element);
    const std::string_view kind = part->className();
    return element.size() == 1 ||
           ((kind == "CSS Class Selector" || kind == "CSS ID Selector" || kind == "CSS Attribute Selector") &&
            whatItCannotShow(*part).empty());
}

// A pseudo-class selector goes to the link editor when that shows it whole, else to the dynamic
// editor when its pop-up has the pseudo-class ('A:focus', 'P:hover'), else to the free-text form.
std::optional<statements::EditedObject>
openPseudoClassEditor(statements::EditedObject object, const statements::EditingContext& context, bool dynamicFirst)
{
    // selector points into object, so it must not be used once object has been moved into an
    // editor. pseudoClass is a copy and stays usable.
    const auto* selector = dynamic_cast<const statements::CssPseudoClassSelector*>(object.selector.get());
    const std::string pseudoClass = selector ? selector->getPseudoClass() : "";
    const auto has = [&](const std::vector<std::string>& classes) {
        return std::find(classes.begin(), classes.end(), pseudoClass) != classes.end();
    };
    // A selector without a pseudo-class, or none at all, skips the routing, and the caller's
    // dynamicFirst alone picks the editor at the end.
    if (selector && !pseudoClass.empty()) {
        // ':hover' is about any element: no form but the text shows that without naming one.
        if (object.existing && selector->getElement().empty()) {
            CssAnySelectorEditor editor(
                foundation::substitute(foundation::getMessage("Free Text Because"),
                                       {foundation::getMessage("a pseudo-class that names no element")}));
            return editor.editSelector(std::move(object), context);
        }
        const std::string element = selector->getBasicSelector().value_or("A");
        // From the link opener, 'A.nav:visited' stops here, while 'P:hover' fails the element test
        // and goes on. From the dynamic opener, 'A:hover' goes on as well.
        if (!dynamicFirst && has(linkPseudoClasses()) && linkEditorShows(element)) {
            CssPseudoClassSelectorEditor editor;
            return editor.editSelector(std::move(object), context);
        }
        // Catches what neither editor takes, such as 'P:link', and also 'A:visited' when it comes
        // from the dynamic opener.
        if (!has(dynamicPseudoClasses())) {
            CssAnySelectorEditor editor(
                foundation::substitute(foundation::getMessage("Free Text Because"),
                                       {foundation::substitute("the pseudo-class \"^0\"", {pseudoClass})}));
            return editor.editSelector(std::move(object), context);
        }
        // The dynamic pop-up has the pseudo-class, so the shared ending below is steered to that
        // editor.
        dynamicFirst = true;
    }
    if (dynamicFirst) {
        CssPseudoElementSelectorEditor editor("CSS Dynamic Pseudo Class Selector Editor");
        return editor.editSelector(std::move(object), context);
    }
    CssPseudoClassSelectorEditor editor;
    return editor.editSelector(std::move(object), context);
}

// Opens the editor of the selector's kind, or the free-text editor with a line saying why when
// that editor cannot show the selector.
template <typename Editor, typename... Arguments>
statements::EditorOpener showingAll(Arguments... arguments)
{
    // The arguments are captured by value because the opener runs long after registration. A
    // string_view copies no characters, so the text behind it has to last as long as the opener.
    return [arguments...](statements::EditedObject object, const statements::EditingContext& context) {
        // Without a selector there is nothing that could be lost, and the kind's own editor opens
        // directly.
        if (object.selector) {
            const std::string unshown = whatItCannotShow(*object.selector);
            if (!unshown.empty()) {
                CssAnySelectorEditor editor(
                    foundation::substitute(foundation::getMessage("Free Text Because"), {unshown}));
                return editor.editSelector(std::move(object), context);
            }
        }
        // A new editor for each opening, so state kept in its members does not carry over to the
        // next selector.
        Editor editor(arguments...);
        return editor.editSelector(std::move(object), context);
    };
}

// Hides the visible palettes, all or all but the assistant, and answers how to show them again.
std::function<void()> hidePalettes(bool keepAssistant)
{
    // Remembers just the windows hidden by this call. A palette that was already hidden is not in
    // the list and stays hidden afterwards.
    std::vector<platform::Window*> hidden;
    for (platform::Window* window : platform::getDesktop().getAllFloating()) {
        if (window->isVisible() && !(keepAssistant && window->getName() == "Assistant")) {
            window->setVisible(false);
            hidden.push_back(window);
        }
    }
    return [hidden] {
        // A window may have been closed in the meantime, which leaves its pointer dangling. The
        // pointer is therefore looked up among the open windows and used only when it is found
        // there.
        const auto& open = platform::getDesktop().getAllWindows();
        for (platform::Window* window : hidden)
            if (std::find(open.begin(), open.end(), window) != open.end())
                window->setVisible(true);
    };
}

} // namespace

void registerSelectorEditors()
{
    // The initializer of a function-local static runs once, so later calls of
    // registerSelectorEditors change nothing.
    static const bool registered = [] {
        widgets::registerWidgets();
        platform::registerItemClass("CSS Selector Edit Text", withParent<CssSelectorEditText>());
        platform::registerItemClass("CSS Simple Integer Edit Text", withParent<CssSimpleIntegerEditText>());
        platform::registerItemClass("CSS Selector Scroll List", withParent<CssSelectorScrollList>());
        // Lets a window description give a widget the name that assistive technology reads out. A
        // JSON value that is not a string sets an empty name.
        platform::registerItemAttribute(
            "shownName", [](QWidget* item, const QJsonValue& value) { item->setAccessibleName(value.toString()); });

        statements::setEditorOpener("CSS Basic Selector Editor", showingAll<CssBasicSelectorEditor>());
        // One editor class serves class and ID selectors; the flag is true for the ID.
        statements::setEditorOpener("CSS Class Selector Editor", showingAll<CssClassOrIdSelectorEditor>(false));
        statements::setEditorOpener("CSS ID Selector Editor", showingAll<CssClassOrIdSelectorEditor>(true));
        // Opened without the whatItCannotShow test, since free text is itself the form that the
        // others fall back on.
        statements::setEditorOpener("CSS Any Selector Editor", openerOf<CssAnySelectorEditor>());
        statements::setEditorOpener("CSS Current Selector Editor", openerOf<CssCurrentSelectorEditor>());
        for (const char* pseudo : {"CSS Pseudo Element Selector Editor", "CSS Language Pseudo Class Selector Editor",
                                   "CSS First Child Selector Editor"})
            statements::setEditorOpener(pseudo, showingAll<CssPseudoElementSelectorEditor>(std::string_view(pseudo)));
        statements::setEditorOpener("CSS Pseudo Class Selector Editor", [](auto object, const auto& context) {
            return openPseudoClassEditor(std::move(object), context, false);
        });
        // Differs from the opener above in the last argument: true passes over the link editor,
        // even for an anchor.
        statements::setEditorOpener("CSS Dynamic Pseudo Class Selector Editor", [](auto object, const auto& context) {
            return openPseudoClassEditor(std::move(object), context, true);
        });
        statements::setEditorOpener("CSS Attribute Selector Editor", showingAll<CssAttributeSelectorEditor>());
        statements::setEditorOpener("CSS Row and Column Selector Editor", showingAll<CssRowAndColumnSelectorEditor>());
        // The group editors split and join plain text instead of spreading it over special fields,
        // and whatItCannotShow has no branch for them, so they open directly.
        for (const char* group : {"CSS Group Selector Editor", "CSS Contextual Selector Editor",
                                  "CSS Child Selector Editor", "CSS Adjacent Selector Editor"})
            statements::setEditorOpener(group, openerOf<CssGroupSelectorEditor>(std::string_view(group)));

        // The prompt and the kinds are set before the chooser runs. An empty answer means that no
        // kind was chosen and is passed on as nullopt.
        statements::setTypeChooserOpener([](std::string_view prompt, const std::vector<std::string>& kinds) {
            CssSelectorTypeChooser chooser;
            chooser.setPrompt(prompt);
            chooser.setSelectorTypes(kinds);
            const std::string kind = chooser.chooseAnotherSelector();
            return kind.empty() ? std::nullopt : std::optional<std::string>(kind);
        });
        // The hider hands back the function that shows the palettes again, so whoever calls it has
        // to keep that function and run it afterwards.
        document::setFloatingWindowsHider(hidePalettes);
        return true;
    }();
    (void)registered;
}

} // namespace vellicor::editors
