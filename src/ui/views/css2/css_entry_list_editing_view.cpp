/*
 * Runs pages on which a property is either a keyword or a list of entries built from two fields.
 * The constructor binds four operations for each description in lists_, and their handlers read
 * the fields, change the list and end in writeBack(). Additions and changes are first tried on a
 * spare property object, so a refused entry reaches neither the list nor the rule. written_ runs
 * parallel to lists_ and holds the last text shown or written, which is how writeBack() tells a
 * real change from a mere click.
 */
#include "ui/views/css2/css_entry_list_editing_view.h"

#include <algorithm>
#include <ranges>

#include "foundation/alerts.h"
#include "foundation/kel_error_handler.h"
#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/values/property_table.h"
#include "platform/text_conversion.h"

namespace vellicor::views {

namespace {

// A property's value text that the chooser shows as it is. "list" is the chooser's mode, not a
// value: a counter may be named "list", and its entry is shown in the list.
std::string keywordOf(const std::string& value)
{
    // The answer is the spelling given here, so NONE selects the chooser's none.
    for (const char* keyword : {"inherit", "none"})
        if (foundation::equalsIgnoringAsciiCase(value, keyword))
            return keyword;
    return {};
}

} // namespace

CssEntryListEditingView::CssEntryListEditingView(const QJsonObject& data, QWidget* parent, std::vector<EntryList> lists)
    : CssPropertyEditingView(data, parent), lists_(std::move(lists)), written_(lists_.size())
{
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const auto on = [this, i](const std::string& operation,
                                  void (CssEntryListEditingView::*run)(const EntryList&)) {
            // The index is captured and the description looked up in lists_ on each run, which
            // gives writeBack() the element itself, as it requires.
            addOperation(operation, [this, i, run](const foundation::OperationInputs&) {
                (this->*run)(lists_[i]);
                return true;
            });
        };
        on(lists_[i].addOperation, &CssEntryListEditingView::addEntry);
        on(lists_[i].changeOperation, &CssEntryListEditingView::changeEntry);
        on(lists_[i].removeOperation, &CssEntryListEditingView::removeEntries);
        on(lists_[i].clickOperation, &CssEntryListEditingView::clickInList);
    }
}

void CssEntryListEditingView::openView()
{
    CssPropertyEditingView::openView();
    for (const EntryList& list : lists_)
        if (QWidget* shown = item(listName(list)).widget())
            shown->setSizePolicy(shown->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
}

std::string CssEntryListEditingView::listName(const EntryList& list) const
{
    // "CSS Quotes Property" loses its first four characters and becomes "Quotes Property", which
    // names both the list item and the table row.
    return list.propertyClass.substr(std::string_view("CSS ").size());
}

// Null means that the row belongs to none of the lists; showValue() then leaves the page alone.
const CssEntryListEditingView::EntryList* CssEntryListEditingView::listOfRow(const PageTable::Row& row) const
{
    const auto found = std::ranges::find(lists_, row.className, &EntryList::propertyClass);
    return found == lists_.end() ? nullptr : &*found;
}

std::vector<std::string> CssEntryListEditingView::entries(const EntryList& list) const
{
    return item(listName(list)).getItemList();
}

std::string CssEntryListEditingView::valueText(const EntryList& list) const
{
    const std::string chosen = item(list.chooser).getValue();
    // In list mode the entries "a 1" and "b 2" give "a 1 b 2"; otherwise the chooser's own text is
    // the value.
    return chosen == "list" ? foundation::listToString(entries(list), " ") : chosen;
}

void CssEntryListEditingView::clearView()
{
    for (const EntryList& list : lists_) {
        item(listName(list)).setItemList({});
        // List mode with no entries makes valueText() empty.
        item(list.chooser).setValue("list");
        if (list.clearsFields) {
            item(list.firstField).setValue("");
            item(list.secondField).setValue("");
        }
    }
}

void CssEntryListEditingView::showValue(const PageTable::Row& row, const std::string& value)
{
    const EntryList* list = listOfRow(row);
    if (!list)
        return;
    const std::string keyword = keywordOf(value);
    item(list->chooser).setValue(keyword.empty() ? "list" : keyword);
    // A keyword empties the list, so entries of a value shown earlier do not linger behind it.
    item(listName(*list)).setItemList(keyword.empty() ? entriesOf(value) : std::vector<std::string>());
}

void CssEntryListEditingView::setUpView()
{
    CssPropertyEditingView::setUpView();
    // Taken after the base class has set up the page, so the comparison in writeBack() starts from
    // what is now shown.
    for (std::size_t i = 0; i < lists_.size(); ++i)
        written_[i] = valueText(lists_[i]);
}

void CssEntryListEditingView::updateControls()
{
    for (const EntryList& list : lists_) {
        const bool listed = item(list.chooser).getValue() == "list";
        // The whole group comes first, because the buttons belong to it and are then set one by
        // one on their own conditions.
        setItemsActive(item(list.view).widget(), listed);
        const bool selected = !item(listName(list)).getSelectList().empty();
        const bool filled = fieldsMakeEntry(list);
        item(list.removeButton).setActive(selected);
        item(list.addButton).setActive(filled);
        item(list.changeButton).setActive(filled && selected);
    }
}

void CssEntryListEditingView::updateProperty(QWidget* changed)
{
    const std::string name = platform::Item(changed).getName();
    // Only the choosers are looked for; a change in any other widget writes nothing here.
    const auto found = std::ranges::find(lists_, name, &EntryList::chooser);
    if (found != lists_.end())
        writeBack(*found);
}

void CssEntryListEditingView::writeBack(const EntryList& list)
{
    if (!takesChanges())
        return;
    // The position comes from the address, so the argument must be an element of lists_; a copy
    // would give a meaningless index.
    const std::size_t at = static_cast<std::size_t>(&list - lists_.data());
    const std::string text = valueText(list);
    if (text != written_[at]) {
        (void)writeProperty(*table().rowNamed(listName(list)), text);
        written_[at] = text;
    }
    // Runs even when the text is the same, since the selection or the fields may have changed.
    updateControls();
}

bool CssEntryListEditingView::takesEntries(const EntryList& list, const std::vector<std::string>& entries) const
{
    const values::PropertyClass& propertyClass = *values::findPropertyClass(list.propertyClass);
    // The class judges the joined value as a whole, on a new object that is dropped afterwards.
    if (!propertyClass.make()->setValue(foundation::listToString(entries, " ")).refusedSomething())
        return true;
    refuse(list);
    return false;
}

bool CssEntryListEditingView::takesFields(const EntryList& list) const
{
    // Whatever left the button on, a quote of a pair without the other is no entry: the user is told
    // what an entry is, and nothing is written.
    if (fieldsMakeEntry(list))
        return true;
    refuse(list);
    return false;
}

void CssEntryListEditingView::refuse(const EntryList& list) const
{
    foundation::setLastError(list.refusal.c_str());
    foundation::showError(foundation::getLastError());
}

void CssEntryListEditingView::addEntry(const EntryList& list)
{
    if (!takesFields(list))
        return;
    std::vector<std::string> now = entries(list);
    // The entry joins a copy first; the visible list gets it only once takesEntries() has agreed.
    now.push_back(entryOf(item(list.firstField).getValue(), item(list.secondField).getValue()));
    if (!takesEntries(list, now))
        return;
    item(listName(list)).attachR(now.back());
    writeBack(list);
}

void CssEntryListEditingView::changeEntry(const EntryList& list)
{
    platform::Item shown = item(listName(list));
    const std::vector<int> selected = shown.getSelectList();
    if (selected.empty() || !takesFields(list))
        return;
    std::vector<std::string> now = entries(list);
    const std::string entry = entryOf(item(list.firstField).getValue(), item(list.secondField).getValue());
    // Selections count from 1 and the vector from 0, so the third entry is selected as 3 and
    // stored at 2. With several selected, only the first is changed.
    now[static_cast<std::size_t>(selected.front() - 1)] = entry;
    if (!takesEntries(list, now))
        return;
    shown.setNth(selected.front(), entry);
    writeBack(list);
}

void CssEntryListEditingView::removeEntries(const EntryList& list)
{
    // The entries that remain are not tried on the property class again, as they are when one is
    // added or changed.
    item(listName(list)).detachSelection();
    writeBack(list);
}

void CssEntryListEditingView::clickInList(const EntryList& list)
{
    const std::vector<std::string> selected = item(listName(list)).getSelectedEntries();
    // With nothing selected both fields are emptied.
    const auto [first, second] = selected.empty() ? std::pair<std::string, std::string>() : fieldsOf(selected.front());
    item(list.firstField).setValue(first);
    item(list.secondField).setValue(second);
    // A drag may have reordered the entries, and this writes the new order; after a plain click
    // the text is equal and only the controls are refreshed.
    writeBack(list);
}

} // namespace vellicor::views
