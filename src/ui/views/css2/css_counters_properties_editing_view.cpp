/*
 * Fits counter-reset and counter-increment to the entry list page of the base class. The
 * constructor hands over one description of names for each property, and the base class runs the
 * buttons and writes the values. The overrides here convert between a property's value text, the
 * entries in the list and the two fields.
 */
#include "ui/views/css2/css_counters_properties_editing_view.h"

#include "foundation/list_routines.h"
#include "model/values/properties/generated_content_properties.h"

namespace vellicor::views {

namespace {

// The names are all built from the same words, so they must match the page's items letter for
// letter: "Counter Reset" gives "CSS Counter Reset Property" and "Add Counter Reset".
CssEntryListEditingView::EntryList half(const std::string& words)
{
    return {.propertyClass = "CSS " + words + " Property",
            .chooser = words + " Value Chooser",
            .view = words + " View",
            .firstField = words + " Identifier",
            .secondField = words + " Set To",
            .addButton = "Add " + words,
            .changeButton = "Change " + words,
            .removeButton = "Remove " + words,
            .addOperation = "Add " + words,
            .changeOperation = "Change " + words,
            .removeOperation = "Remove " + words,
            .clickOperation = "Click in " + words + " List",
            .refusal = "Counter Entry Not Valid",
            .clearsFields = true};
}

} // namespace

CssCountersPropertiesEditingView::CssCountersPropertiesEditingView(const QJsonObject& data, QWidget* parent)
    : CssEntryListEditingView(data, parent, {half("Counter Reset"), half("Counter Increment")})
{ }

std::string CssCountersPropertiesEditingView::entryOf(const std::string& name, const std::string& integer) const
{
    return name + " " + integer;
}

std::pair<std::string, std::string> CssCountersPropertiesEditingView::fieldsOf(const std::string& entry) const
{
    // "chapter 2" fills both fields; any number of words other than two fills the first field at
    // most and empties the second.
    const std::vector<std::string> words = foundation::stringToList(entry, " ");
    if (words.size() == 2)
        return {words[0], words[1]};
    return {words.empty() ? std::string() : words[0], {}};
}

std::vector<std::string> CssCountersPropertiesEditingView::entriesOf(const std::string& value) const
{
    const values::Value counters = values::parseCounterValue(value);
    std::vector<std::string> entries;
    // A value that is not read as a list of counters shows no entries.
    if (!counters.isList())
        return entries;
    // Each counter is itself a list of words: chapter and 2 become the entry "chapter 2".
    for (const values::Value& counter : counters.asList()) {
        std::vector<std::string> words;
        for (const values::Value& word : counter.asList())
            words.emplace_back(word.asText());
        entries.push_back(foundation::listToString(words, " "));
    }
    return entries;
}

bool CssCountersPropertiesEditingView::fieldsMakeEntry(const EntryList& list) const
{
    // The integer is not looked at here; takesEntries() leaves it to the property class.
    return !item(list.firstField).getValue().empty();
}

} // namespace vellicor::views
