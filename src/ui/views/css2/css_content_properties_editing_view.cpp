/*
 * Turns the applied content value into list items when a rule is shown, and joins the list into
 * one text again after a change. Adding and editing both run a small editor that returns the new
 * item as text, put it in the list and then call writeContent, which reads the chooser and the
 * list afresh. The controls themselves hold the state between calls, so they must be up to date
 * before writeContent runs. The kind of an item is not stored but worked out from its text each
 * time it is edited.
 */
#include "ui/views/css2/css_content_properties_editing_view.h"

#include <QListWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "document/css_file.h"
#include "document/css_style_sheet_1_2.h"
#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/statements/css1_selectors.h"
#include "model/statements/css_rule_set.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/properties/generated_content_properties.h"
#include "model/values/property_table.h"
#include "model/values/value_recognisers.h"
#include "platform/dispatch.h"
#include "ui/views/base/css_url_editing_view.h"
#include "ui/views/css2/css_content_resource_editors.h"

namespace vellicor::views {

namespace {

constexpr std::string_view kList = "Content Property";
constexpr std::string_view kChooser = "Content Value Chooser";

// The editor that makes an item of the text: counter() and counters(), url(), attr(), a quote
// keyword, and any other item as a string. Function names are the same in any case.
std::string kindOf(std::string_view item)
{
    // Only the copy used for the tests is lowered; the item keeps its spelling. "Open-Quote" is
    // tested as "open-quote" and gives "Keyword", while text that passes no test ends as "String".
    const std::string lower = foundation::asciiLower(item);
    if (values::stringIsCounter(lower))
        return "Counter";
    if (values::stringIsUrl(lower))
        return "URL";
    if (values::stringIsAttr(lower))
        return "Attribute";
    if (values::stringIsContentKeyword(lower))
        return "Keyword";
    return "String";
}

// What is between the first "(" and the first ")" after it, without the blanks around it.
std::string_view insideBrackets(std::string_view item)
{
    const std::size_t open = item.find('(');
    if (open == std::string_view::npos)
        return item;
    std::string_view inside = item.substr(open + 1);
    // Without a ")" find gives npos and substr keeps all the rest, so an unclosed bracket still
    // yields its text. "attr( title )" gives "title".
    return syntax::trimCssWhitespace(inside.substr(0, inside.find(')')));
}

// The text an editor starts with for the item: a string's inside with its escapes as written
// (either quote), a url's address as it reads, an attr()'s name, the whole of any other item.
std::string startOf(const std::string& kind, std::string_view item)
{
    if (kind == "String")
        return std::string(syntax::stringInside(item));
    // When no address can be read from the item, the text between its brackets is the start
    // instead.
    if (kind == "URL")
        return addressOfUrl(item).value_or(std::string(insideBrackets(item)));
    if (kind == "Attribute")
        return std::string(insideBrackets(item));
    return std::string(item);
}

// The kinds are matched by exact spelling with the names kindOf returns and the constructor's Add
// loop uses. A name that matches none gets the string editor, so a new kind has to be added in all
// these places.
std::unique_ptr<CssContentResourceEditor> makeEditor(const std::string& kind)
{
    if (kind == "Counter")
        return std::make_unique<CssCounterEditor>();
    if (kind == "URL")
        return std::make_unique<CssResourceEditor>();
    if (kind == "Attribute")
        return std::make_unique<CssAttributeEditor>();
    if (kind == "Keyword")
        return std::make_unique<CssKeywordsEditor>();
    return std::make_unique<CssStringEditor>();
}

} // namespace

CssContentPropertiesEditingView::CssContentPropertiesEditingView(const QJsonObject& data, QWidget* parent)
    : CssPropertyEditingView(data, parent)
{
    // Wraps an action so that it runs only while the page takes changes; the operation returns
    // true either way.
    const auto run = [this](auto action) {
        return [this, action](const foundation::OperationInputs&) {
            if (takesChanges())
                action();
            return true;
        };
    };
    // Capturing the pointer by value is enough: it points to a string literal, which outlives the
    // loop and the page.
    for (const char* kind : {"String", "Attribute", "Counter", "Keyword", "URL"})
        addOperation(std::string("Add ") + kind, run([this, kind] { addItem(kind); }));
    addOperation("Remove Content", run([this] { removeItems(); }));
    addOperation("Click in Resources List", [this](const foundation::OperationInputs& inputs) {
        const platform::Sender* sender = platform::senderOf(inputs);
        if (!takesChanges())
            return true;
        if (sender && sender->event && sender->event->doubleClick)
            editItem();
        else
            updateControls();
        return true;
    });
}

void CssContentPropertiesEditingView::openView()
{
    CssPropertyEditingView::openView();
    if (auto* list = qobject_cast<QListWidget*>(item(kList).widget()))
        connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            if (takesChanges())
                updateControls();
        });
}

bool CssContentPropertiesEditingView::isGeneratedContentRule() const
{
    // No document, no current statement, a statement that is not a rule set, or a rule without a
    // selector each give false, so the page is then shown as for a rule it does not serve.
    const document::CssStyleSheet12* document = getStyleSheet();
    const statements::StatementPtr current = document ? document->getCurrentStatement() : nullptr;
    const auto* rule = dynamic_cast<const statements::CssRuleSet*>(current.get());
    return rule && rule->getSelector() && statements::selectsBeforeOrAfterOnly(*rule->getSelector());
}

void CssContentPropertiesEditingView::clearView()
{
    item(kChooser).setValue("list");
    item(kList).setItemList({});
}

void CssContentPropertiesEditingView::setUpView()
{
    if (!isGeneratedContentRule()) {
        disableView();
        clearView();
        return;
    }
    // Clearing comes before the value is read, so a rule without an applied content declaration
    // shows "list" with no items rather than those of the rule before. updateControls comes last
    // because it depends on the chooser and the list as filled here.
    enableView();
    clearView();
    if (const statements::AppliedValue applied = appliedValue(table().rows().front()); applied.declaration) {
        // Any other single word ("list" too) is an item, which stays as it was written.
        const bool inherit = foundation::equalsIgnoringAsciiCase(applied.value, "inherit");
        item(kChooser).setValue(inherit ? "inherit" : "list");
        item(kList).setItemList(inherit ? std::vector<std::string>() : values::contentStringToList(applied.value));
    }
    updateControls();
}

void CssContentPropertiesEditingView::updateControls()
{
    const bool list = item(kChooser).getValue() == "list";
    item("Content View").setActive(list);
    item("Remove Resource").setActive(list && !item(kList).getSelectList().empty());
}

void CssContentPropertiesEditingView::updateProperty(QWidget* control)
{
    // QLatin1String reads up to a terminating null, which kChooser.data() has because the view
    // covers a whole string literal.
    if (control && control->objectName() == QLatin1String(kChooser.data()) && takesChanges())
        writeContent();
}

int CssContentPropertiesEditingView::lastSelected() const
{
    // Takes the highest position rather than relying on the order of the selection: 2 and 4
    // selected give 4. Since positions start at 1, 0 is free to mean none.
    const std::vector<int> selection = item(kList).getSelectList();
    return selection.empty() ? 0 : *std::max_element(selection.begin(), selection.end());
}

void CssContentPropertiesEditingView::writeContent()
{
    const PageTable::Row& row = table().rows().front();
    // In "list" mode the items are joined with blanks: "a" and counter(x) become "a" counter(x).
    // The chooser's blank entry gives the empty text, and any other entry, such as "inherit", is
    // written as it stands.
    const std::string mode = item(kChooser).getValue();
    const std::string text = mode == "list" ? foundation::listToString(item(kList).getItemList(), " ")
                             : mode == " "  ? std::string()
                                            : mode;
    // Words that CSS reads as no content item came from the rule, which keeps them as written; the
    // content class would make strings of them.
    (void)writeProperty(row, text, true);
    updateControls();
}

std::string CssContentPropertiesEditingView::runEditor(const std::string& kind, std::string_view start) const
{
    std::unique_ptr<CssContentResourceEditor> editor = makeEditor(kind);
    // The editor gets the style sheet's full file name before it runs; without a document it runs
    // with no path set.
    if (document::CssStyleSheet12* document = getStyleSheet())
        editor->setStyleSheetPath(document::getFullName(document->getFile()));
    return editor->editContentResource(start);
}

void CssContentPropertiesEditingView::addItem(const std::string& kind)
{
    platform::Item list = item(kList);
    // The selection is kept while the editor runs and set again afterwards, even when nothing was
    // made, since lastSelected reads it below to find the place for the new item. With items 2 and
    // 4 selected, the new one is attached at position 5.
    const std::vector<int> selection = list.getSelectList();
    const std::string made = runEditor(kind, "");
    list.setSelectList(selection);
    if (made.empty())
        return;
    // writeContent looks at the chooser first: left on "inherit", it would write that word and not
    // the list with the new item.
    item(kChooser).setValue("list");
    // The keywords none and normal stand alone: an item added takes their place.
    if (const std::vector<std::string> items = list.getItemList();
        items.size() == 1 && (foundation::equalsIgnoringAsciiCase(items.front(), "none") ||
                              foundation::equalsIgnoringAsciiCase(items.front(), "normal")))
        list.setItemList({made});
    // After the last selected item, else at the end.
    else if (const int last = lastSelected())
        list.attachNth(last + 1, made);
    else
        list.attachR(made);
    writeContent();
}

void CssContentPropertiesEditingView::editItem()
{
    const int last = lastSelected();
    if (!last)
        return;
    platform::Item list = item(kList);
    // Positions count from 1 and the vector from 0, hence the minus one; the early return for 0
    // keeps the index from going below the start.
    const std::string shown = list.getItemList().at(static_cast<std::size_t>(last - 1));
    const std::string kind = kindOf(shown);
    const std::vector<int> selection = list.getSelectList();
    const std::string made = runEditor(kind, startOf(kind, shown));
    list.setSelectList(selection);
    if (made.empty())
        return;
    // The new text replaces the item at its own position, so the order of the content stays. An
    // empty result has already returned, leaving both list and rule as they were.
    list.setNth(last, made);
    writeContent();
}

void CssContentPropertiesEditingView::removeItems()
{
    // The list must lose the items before the write, which takes whatever it still holds. Removing
    // the last one leaves the same empty text as the chooser's blank entry.
    item(kList).detachSelection();
    writeContent();
}

} // namespace vellicor::views
