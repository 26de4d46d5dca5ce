#include "ui/views/css1/css_font_editing_view.h"

#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "foundation/kel_object.h"
#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/statements/applied_values.h"
#include "model/values/property_table.h"
#include "model/values/value_recognisers.h"
#include "model/values/value_words.h"
#include "model/values/vocabulary.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"
#include "ui/views/base/declaration_change_task.h"
#include "ui/views/base/property_page_reports.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kFamilyClass = "CSS Font Family Property";
constexpr std::string_view kFamilyList = "Font Family List";
constexpr std::string_view kSystemFont = "System Font";
constexpr std::string_view kNewFontName = "New Font Name";
constexpr std::string_view kOtherFontView = "Other Font View";
constexpr std::string_view kNoSystemFont = " ";

constexpr std::string_view kFontShorthand = "Font Property";

struct Chooser {
    std::string_view entry; // in "Font Choice Chooser"
    std::string_view page; // of "Selected Font"
    std::string_view list; // on that page; none for a typed name
    const values::KeywordList& (*source)();
};

const values::KeywordList& allCurrentFonts()
{
    static const values::KeywordList fonts = values::getAllCurrentFonts();
    return fonts;
}

// In the order the lists are refilled.
constexpr std::array<Chooser, 6> kChoosers{{
    {"Web Fonts", "Web Fonts View", "Web Fonts List", &values::getWebFonts},
    {"Windows Fonts", "Windows Fonts View", "Windows Fonts List", &values::getWindowsFonts},
    {"Macintosh Fonts", "Mac Fonts View", "Mac Fonts List", &values::getMacFonts},
    {"Font Families", "Font Family View", "Font Families List", &values::getGenericFontFamilies},
    {"All Fonts", "Current Fonts View", "Current Fonts List", &allCurrentFonts},
    {"Other Font", kOtherFontView, "", nullptr},
}};

// The name a family entry stands for: a quoted name, either kind, read as CSS reads a string.
std::string unquoted(std::string_view entry) { return foundation::readCssString(entry); }

bool holdsName(const std::vector<std::string>& entries, std::string_view name)
{
    const std::string wanted = unquoted(name);
    return std::ranges::any_of(entries, [&](const std::string& entry) { return unquoted(entry) == wanted; });
}

// The names of a font-family value as written: split only at the commas between names, so that a
// quoted name keeps its commas, quotes and escapes.
std::vector<std::string> familyEntries(std::string_view value)
{
    std::vector<std::string> entries = values::splitValueAtCommas(value);
    if (entries.size() == 1 && entries.front().empty())
        entries.clear();
    return entries;
}

// A name as the list writes it: quoted where it holds white space, and written as a CSS string
// where it would not be read back as one name ('Foo"Bar', 'a,b', "inherit"), so that whatever the
// user types names one font and nothing else reaches the rule.
std::string familyNameOf(const std::string& name)
{
    const std::string quoted = values::quoteFontNameString(name);
    const std::unique_ptr<values::CssProperty> family = values::findPropertyClass(kFamilyClass)->make();
    family->setValue(quoted);
    if (family->refusedSomething() || familyEntries(quoted).size() != 1 ||
        foundation::equalsIgnoringAsciiCase(quoted, "inherit"))
        return foundation::cssStringOf(name);
    return quoted;
}

} // namespace

CssFontEditingView::CssFontEditingView(const QJsonObject& data, QWidget* parent) : CssPropertyEditingView(data, parent)
{
    addOperation("Update Font Property", [this](const foundation::OperationInputs& inputs) {
        if (const platform::Sender* sender = platform::senderOf(inputs))
            updateProperty(sender->item.widget());
        return true;
    });
    addOperation("Add Font", [this](const foundation::OperationInputs&) {
        addFont();
        return true;
    });
    addOperation("Remove Font", [this](const foundation::OperationInputs&) {
        removeFont();
        return true;
    });
    addOperation("Change Font Chooser", [this](const foundation::OperationInputs& inputs) {
        if (const platform::Sender* sender = platform::senderOf(inputs))
            changeFontChooser(sender->item.getValue());
        return true;
    });
    addOperation("Click in Font List", [this](const foundation::OperationInputs& inputs) {
        clickInFontList(inputs);
        return true;
    });
    addOperation("Click in Current Font List", [this](const foundation::OperationInputs& inputs) {
        clickInCurrentFontList(inputs);
        return true;
    });
}

void CssFontEditingView::openView()
{
    CssPropertyEditingView::openView();
    // Return in the name field adds the name, as the Add button beside it does.
    if (auto* name = qobject_cast<QLineEdit*>(item(kNewFontName).widget()))
        connect(name, &QLineEdit::returnPressed, this, [this] {
            if (item("Add Font").isActive())
                (void)perform("Add Font");
        });
    for (const std::string_view name : {kSystemFont, std::string_view("System Font Label")}) {
        platform::Item shown = item(name);
        shown.setVisible(true);
        shown.setActive(true);
    }
}

std::vector<std::string> CssFontEditingView::preferredFonts() const { return item(kFamilyList).getItemList(); }

void CssFontEditingView::clearView()
{
    if (platform::Item list = item(kFamilyList); !list.getItemList().empty())
        list.setItemList({});
    item(kSystemFont).setValue(kNoSystemFont);
}

void CssFontEditingView::setUpView()
{
    enableView();
    clearView();
    if (const std::string font = systemFontInForce(); !font.empty())
        item(kSystemFont).setValue(font);
    else if (const PageTable::Row* row = table().rowNamed("Font Family Property"))
        if (const statements::AppliedValue family = appliedValue(*row); family.declaration)
            item(kFamilyList).setItemList(familyEntries(family.value));
    updateControls();
    updateFontList();
}

std::string CssFontEditingView::systemFontInForce() const
{
    // A system font is a value of the font shorthand alone: when the family a browser applies
    // comes from one, so does the rest of the font.
    const PageTable::Row* row = table().rowNamed("Font Family Property");
    const statements::AppliedValue family = row ? appliedValue(*row) : statements::AppliedValue{};
    if (!family.declaration || family.own)
        return {};
    const std::string value = statements::declaredValue(*family.declaration).value;
    return values::stringIsSystemFont(value) ? foundation::asciiLower(value) : std::string();
}

void CssFontEditingView::updateFontList()
{
    const std::vector<std::string> chosen = preferredFonts();
    for (const Chooser& chooser : kChoosers) {
        if (!chooser.source)
            continue;
        std::vector<std::string> offered;
        for (const std::string& name : chooser.source())
            if (!holdsName(chosen, name))
                offered.push_back(name);
        item(chooser.list).setItemList(offered);
    }
}

bool CssFontEditingView::typesFontName() const
{
    return item("Selected Font").getCurrentView() == kOtherFontView || platform::getTarget().getName() == kNewFontName;
}

void CssFontEditingView::updateControls()
{
    const bool listMode = item(kSystemFont).getValue() == kNoSystemFont;
    // While a system font is the family the list is not: adding to it or taking from it would
    // write a family the pop-up does not show.
    item("Remove Font").setActive(listMode && !item(kFamilyList).getSelectList().empty());
    bool canAdd = false;
    if (typesFontName()) {
        const std::string typed = foundation::stripWhitespace(item(kNewFontName).getValue());
        canAdd = !typed.empty() && !holdsName(preferredFonts(), familyNameOf(typed));
    } else {
        const std::string page = item("Selected Font").getCurrentView();
        const auto shown = std::ranges::find(kChoosers, page, &Chooser::page);
        canAdd = shown != kChoosers.end() && !item(shown->list).getSelectList().empty();
    }
    item("Add Font").setActive(listMode && canAdd);
    item("Font Family").setActive(listMode);
}

void CssFontEditingView::valueHasChanged() { updateControls(); }

void CssFontEditingView::updateProperty(QWidget* control)
{
    if (control)
        updateFontProperty(platform::fromQString(control->objectName()));
}

void CssFontEditingView::updateFontProperty(const std::string& itemName)
{
    const PageTable::Row* row = table().rowNamed("Font Family Property");
    if (!row || !takesChanges())
        return;
    if (itemName == kFamilyList) {
        const std::vector<std::string> fonts = preferredFonts();
        const statements::AppliedValue family = appliedValue(*row);
        // The names the rule has already, however it spaces its commas: nothing to write.
        if (familyEntries(family.declaration ? family.value : std::string()) != fonts) {
            // The names as the list holds them: those read from the rule keep their quotes and
            // escapes.
            const std::string names = foundation::listToString(fonts, ", ");
            if (values::findPropertyClass(kFamilyClass)->make()->setValue(names).refusedSomething()) {
                refuseFontList(family.value);
                return;
            }
            writeProperty(*row, names);
        }
        updateControls();
    } else if (itemName == kSystemFont) {
        const std::string font = item(kSystemFont).getValue();
        if (font != kNoSystemFont)
            chooseSystemFont(font);
        else if (!systemFontInForce().empty())
            chooseSystemFont("");
        else
            updateFontProperty(std::string(kFamilyList));
    }
}

void CssFontEditingView::refuseFontList(const std::string& family)
{
    // Only a family the rule keeps as written (a name CSS does not read, a var()) gives names that
    // cannot be written back: the list goes back to what the rule says.
    showRefusal("Cant Write Font List", {family});
    setUpView();
}

void CssFontEditingView::chooseSystemFont(const std::string& font)
{
    const PageTable::Row* fontRow = table().rowNamed(kFontShorthand);
    // The system font the rule has already, in whatever case it is written: nothing changes.
    if (!fontRow || systemFontInForce() == font) {
        updateControls();
        return;
    }
    postDeclarationChange(getStyleSheet(), "Change Font", [this, fontRow, font] {
        // Without a system font the shorthand that held one goes; what the rule gives on its own
        // comes into force.
        if (font.empty()) {
            while (const PropertyPtr shorthand = propertyOfRow(*fontRow))
                removeProperty(shorthand);
            return;
        }
        // The font shorthand sets every font property: those the rule gives on their own would
        // stand beside it or override it, so they go. The shorthand itself takes the system font,
        // keeping its priority.
        const std::span<const std::string_view> reset = statements::longhandsOf("font");
        std::vector<PropertyPtr> setByFont;
        if (const statements::CssDeclaration::PropertyList* rule = shownProperties())
            for (const PropertyPtr& property : *rule)
                if (std::ranges::find(reset, statements::declarationName(*property)) != reset.end())
                    setByFont.push_back(property);
        for (const PropertyPtr& property : setByFont)
            removeProperty(property);
        if (const PropertyPtr shorthand = propertyOfRow(*fontRow)) {
            shorthand->setValue(statements::withPriority(font, statements::declaredValue(*shorthand).priority));
            propertyWasChanged(shorthand);
        } else {
            appendProperty(*fontRow, font, false);
        }
    });
    setUpView();
}

std::vector<std::string> CssFontEditingView::fontsToAdd() const
{
    if (typesFontName()) {
        const std::string typed = foundation::stripWhitespace(item(kNewFontName).getValue());
        return typed.empty() ? std::vector<std::string>{} : std::vector<std::string>{typed};
    }
    const auto shown = std::ranges::find(kChoosers, item("Selected Font").getCurrentView(), &Chooser::page);
    return shown == kChoosers.end() ? std::vector<std::string>{} : item(shown->list).getSelectedEntries();
}

void CssFontEditingView::addFont()
{
    if (!takesChanges())
        return;
    std::vector<std::string> fonts = preferredFonts();
    // inherit stands alone: the names added take its place.
    if (fonts.size() == 1 && foundation::equalsIgnoringAsciiCase(foundation::stripWhitespace(fonts.front()), "inherit"))
        fonts.clear();
    for (const std::string& name : fontsToAdd())
        fonts.push_back(familyNameOf(name));
    item(kFamilyList).setItemList(fonts);
    updateFontProperty(std::string(kFamilyList));
    updateFontList();
    updateControls();
}

void CssFontEditingView::removeFont()
{
    if (!takesChanges())
        return;
    platform::Item list = item(kFamilyList);
    std::vector<int> selected = list.getSelectList();
    // From the last, so that the positions before stay where they are.
    std::ranges::sort(selected, std::greater<>());
    for (const int position : selected)
        list.detachNth(position);
    updateFontProperty(std::string(kFamilyList));
    updateFontList();
    updateControls();
}

void CssFontEditingView::changeFontChooser(const std::string& entry)
{
    const auto chosen = std::ranges::find(kChoosers, entry, &Chooser::entry);
    if (chosen == kChoosers.end())
        return;
    item("Selected Font").setCurrentView(chosen->page);
    // Add follows the page now shown, not the one left.
    updateControls();
}

void CssFontEditingView::clickInFontList(const foundation::OperationInputs& inputs)
{
    const platform::Sender* sender = platform::senderOf(inputs);
    if (sender && sender->event && sender->event->doubleClick)
        addFont();
    else
        updateFontProperty(std::string(kFamilyList));
    updateControls();
}

void CssFontEditingView::clickInCurrentFontList(const foundation::OperationInputs& inputs)
{
    const platform::Sender* sender = platform::senderOf(inputs);
    if (sender && sender->event && sender->event->doubleClick) {
        removeFont();
        return;
    }
    // A drag may have put the names in a new order, which the rule takes at once; a click that
    // moved nothing writes nothing.
    updateControls();
    updateFontProperty(std::string(kFamilyList));
}

} // namespace vellicor::views
