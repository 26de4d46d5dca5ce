#pragma once

#include <QJsonObject>
#include <string>
#include <utility>
#include <vector>

#include "ui/views/css2/css_entry_list_editing_view.h"

// The Quotes page: quotes as a keyword, or as a list of pairs of an opening and a closing quote.
// What the user types in a quote field is the quote itself: it is written as a CSS string that
// says exactly that, and a string read from the file is shown as CSS reads it.
namespace vellicor::views {

class CssQuotesPropertyEditingView : public CssEntryListEditingView {
public:
    CssQuotesPropertyEditingView(const QJsonObject& data, QWidget* parent);

protected:
    std::string entryOf(const std::string& opening, const std::string& closing) const override;
    std::pair<std::string, std::string> fieldsOf(const std::string& entry) const override;
    // The value's strings two by two; a last one without its partner is left out.
    std::vector<std::string> entriesOf(const std::string& value) const override;
    bool fieldsMakeEntry(const EntryList& list) const override;
};

} // namespace vellicor::views
