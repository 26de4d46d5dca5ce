#pragma once

#include <QJsonObject>
#include <string>
#include <utility>
#include <vector>

#include "ui/views/css2/css_entry_list_editing_view.h"

// The Counters page: counter-reset above, counter-increment below, each a keyword or a list of
// counters, a name with an integer or without one.
namespace vellicor::views {

class CssCountersPropertiesEditingView : public CssEntryListEditingView {
public:
    CssCountersPropertiesEditingView(const QJsonObject& data, QWidget* parent);

protected:
    // The name and the integer joined by a blank, which stays when there is no integer.
    std::string entryOf(const std::string& name, const std::string& integer) const override;
    std::pair<std::string, std::string> fieldsOf(const std::string& entry) const override;
    std::vector<std::string> entriesOf(const std::string& value) const override;
    bool fieldsMakeEntry(const EntryList& list) const override;
};

} // namespace vellicor::views
