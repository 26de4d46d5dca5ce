/*
 * Converts between the text of the quotes value, the entries of the list and the two quote fields,
 * and leaves the list handling to the base class. An entry is one pair of CSS strings with their
 * quotation marks, while the fields hold the bare characters: entryOf quotes them and fieldsOf
 * reads them back. entriesOf cuts a whole value into such pairs.
 */
#include "ui/views/css2/css_quotes_property_editing_view.h"

#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/value_words.h"

namespace vellicor::views {

CssQuotesPropertyEditingView::CssQuotesPropertyEditingView(const QJsonObject& data, QWidget* parent)
    : CssEntryListEditingView(data, parent,
                              {{.propertyClass = "CSS Quotes Property",
                                .chooser = "Quotes Value Chooser",
                                .view = "Quotes View",
                                .firstField = "Opening Quote",
                                .secondField = "Closing Quote",
                                .addButton = "Add",
                                .changeButton = "Change",
                                .removeButton = "Remove",
                                .addOperation = "Add Quotes",
                                .changeOperation = "Change Quotes",
                                .removeOperation = "Remove Quotes",
                                .clickOperation = "Click in Quotes List",
                                .refusal = "Quotes Entry Not Valid"}})
{ }

std::string CssQuotesPropertyEditingView::entryOf(const std::string& opening, const std::string& closing) const
{
    // Quoting each field keeps the two apart even when one holds a blank: << and >> become "<<"
    // ">>".
    return foundation::cssStringOf(opening) + " " + foundation::cssStringOf(closing);
}

std::pair<std::string, std::string> CssQuotesPropertyEditingView::fieldsOf(const std::string& entry) const
{
    // Split by string, not at blanks: a quote may hold a blank.
    const std::vector<values::ValueWord> words = values::splitValueWords(entry);
    // A missing word gives an empty field instead of an index past the end; words after the second
    // are ignored.
    const auto said = [&](std::size_t i) { return i < words.size() ? syntax::stringValue(words[i].text) : ""; };
    return {said(0), said(1)};
}

std::vector<std::string> CssQuotesPropertyEditingView::entriesOf(const std::string& value) const
{
    const std::vector<values::ValueWord> words = values::splitValueWords(value);
    std::vector<std::string> pairs;
    // Testing i + 1 also covers an empty list, where size() - 1 would wrap round. Five words give
    // two pairs, and a lone keyword gives none.
    for (std::size_t i = 0; i + 1 < words.size(); i += 2)
        pairs.push_back(words[i].text + " " + words[i + 1].text);
    return pairs;
}

bool CssQuotesPropertyEditingView::fieldsMakeEntry(const EntryList& list) const
{
    // Both quotes are required, but a quote that is just a blank counts, as only empty text is
    // refused.
    return !item(list.firstField).getValue().empty() && !item(list.secondField).getValue().empty();
}

} // namespace vellicor::views
