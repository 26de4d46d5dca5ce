#pragma once

#include <QJsonObject>
#include <string>
#include <utility>
#include <vector>

#include "ui/views/base/css_property_editing_view.h"

// The pages whose properties are each a keyword chooser and a list of entries that the user fills
// from two fields with Add, Change and Remove (quotes: pairs of strings; counter-reset and
// counter-increment: names with an integer). In the chooser's "list" mode the property is the
// list's entries joined by blanks, in order, so a drag in the list takes effect at the next
// write; in any other mode it is the keyword, and the blank entry takes it out of the rule.
namespace vellicor::views {

class CssEntryListEditingView : public CssPropertyEditingView {
public:
    // The items of one property's half of the page, by name, and the operations its buttons and
    // its list send.
    struct EntryList {
        std::string propertyClass; // "CSS Quotes Property"; its list is named after it
        std::string chooser;
        std::string view; // the group of the fields, the list and the buttons
        std::string firstField;
        std::string secondField;
        std::string addButton;
        std::string changeButton;
        std::string removeButton;
        std::string addOperation;
        std::string changeOperation;
        std::string removeOperation;
        std::string clickOperation;
        // The message that says why the property class refused the entries.
        std::string refusal;
        // Whether clearing the page empties the fields too.
        bool clearsFields = false;
    };

    CssEntryListEditingView(const QJsonObject& data, QWidget* parent, std::vector<EntryList> lists);

    // Each list is as high as the fields and buttons beside it, however many entries it holds.
    void openView() override;
    // A chooser's choice writes its property.
    void updateProperty(QWidget* item) override;
    void valueHasChanged() override { updateControls(); }

protected:
    // The entry of the two fields' texts, as the list shows it.
    virtual std::string entryOf(const std::string& first, const std::string& second) const = 0;
    // The two fields' texts of an entry.
    virtual std::pair<std::string, std::string> fieldsOf(const std::string& entry) const = 0;
    // The entries of a property's value text that is no keyword.
    virtual std::vector<std::string> entriesOf(const std::string& value) const = 0;
    // Whether the fields hold what makes an entry.
    virtual bool fieldsMakeEntry(const EntryList& list) const = 0;

    void clearView() override;
    void setUpView() override;
    void updateControls() override;
    void showValue(const PageTable::Row& row, const std::string& value) override;

private:
    const EntryList* listOfRow(const PageTable::Row& row) const;
    std::string listName(const EntryList& list) const;
    std::vector<std::string> entries(const EntryList& list) const;
    // What the property of the list would be now: the keyword, or the entries joined.
    std::string valueText(const EntryList& list) const;
    // Writes the property when what the page shows for it changed since it was shown or written
    // last: choosing the entry shown, or a click that moved nothing, leaves the rule and the
    // dirty flag alone.
    void writeBack(const EntryList& list);
    // Whether the property class takes the entries; an alert says why not when it does not.
    bool takesEntries(const EntryList& list, const std::vector<std::string>& entries) const;
    // Whether the fields make an entry; an alert says what an entry is when they do not.
    bool takesFields(const EntryList& list) const;
    void refuse(const EntryList& list) const;

    void addEntry(const EntryList& list);
    void changeEntry(const EntryList& list);
    void removeEntries(const EntryList& list);
    void clickInList(const EntryList& list);

    std::vector<EntryList> lists_;
    // Each list's value text as last shown or written, by its position in lists_.
    std::vector<std::string> written_;
};

} // namespace vellicor::views
