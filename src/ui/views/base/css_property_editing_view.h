#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/style_sheet_window_port.h"
#include "foundation/operations.h"
#include "model/statements/applied_values.h"
#include "model/values/css_property.h"
#include "platform/item.h"
#include "platform/views.h"
#include "ui/views/base/declaration_change_task.h"
#include "ui/views/base/property_page_reports.h"

namespace vellicor::document {
class CssStyleSheet12;
}

// A page of the style-sheet window's tab control "Statement Values" that edits one family of
// properties of the current rule. A page is mostly data: its class's prototype
// (resources/prototypes/views/<class>.json) holds its items and its table, the property classes
// it edits ("properties") and the property names whose warning buttons it shows ("warnings").
// The control that edits a property is named after its class without "CSS " ("Margin Top
// Property" edits CSS Margin Top Property), so this class sets the page up, writes each change
// back and shows the warnings for every page alike; a page class of its own adds only its rules.
// See src/ui/views/README.md.
namespace vellicor::views {

// What a page's class data says of the page, read once per class.
class PageTable {
public:
    struct Row {
        std::string className; // "CSS Margin Top Property"
        std::string itemName; // "Margin Top Property"
        // The property's CSS name ("margin-top"; "margin" for the one-value margin): a declaration
        // kept as written under that name (a value its class cannot hold, a calc()) is shown and
        // edited in the row's control.
        std::string cssName;
        // The control's value in the page's data: what clearing puts back.
        QJsonValue initialValue;
    };

    // Reads the "properties" and "warnings" of a page's class data. Throws std::runtime_error for
    // a property class the program does not have: the data and the program disagree.
    explicit PageTable(const QJsonObject& data);

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<std::string>& warningKeys() const { return warningKeys_; }
    const Row* rowNamed(std::string_view itemName) const;
    // The row that shows the property: its class's, by exact name, or for a declaration kept as
    // written the row of its CSS name; null for none.
    const Row* rowOf(const values::CssProperty& property) const;
    // Whether the page keeps the property: it is of (or descends from) a class of the table, or
    // has a row by its name.
    bool canEdit(const values::CssProperty& property) const;

    // The table of the page class; an empty one for a class without data of its own.
    static const PageTable& of(std::string_view pageClass);

private:
    std::vector<Row> rows_;
    std::vector<std::string> warningKeys_;
};

class CssPropertyEditingView : public platform::View,
                               public document::PropertyPageView,
                               public PropertyPageReceiver,
                               public foundation::OperationTarget {
public:
    using PropertyPtr = std::shared_ptr<values::CssProperty>;

    // Its operations, which behaviours name: "Update Property" (for the sending control), "Value
    // has Changed", and from the Info and Warning buttons "Explain Property" and "Issue
    // Compatability Warning" with their key, which go to the document.
    CssPropertyEditingView(const QJsonObject& data, QWidget* parent);

    // Takes the items of its class's data afresh, as on every entry of its tab.
    void openView() override;
    // Leaving the page commits what is typed into its fields, before their items go.
    void leaveView() override;
    // Whether the class has its items in data: a page without them stays empty and disabled.
    bool hasLayout() const;

    // The current rule's properties, or nullptr: the page keeps those it edits and shows them, or
    // clears and disables itself (also for an @page rule, unless the page edits @page rules).
    void editProperties(statements::CssDeclaration::PropertyList* properties) override;
    // The user changed the control: its property takes the control's value and the document
    // hears of it. Nothing while the page is cleared, while it sets itself up, or when the rule
    // it shows is no longer the current one.
    void updateProperty(QWidget* item) override;
    void valueHasChanged() override;
    // The user committed what was typed into a field of the control (left it, pressed Return): it
    // is written as one change, or, a text the page cannot write, refused with a message, the rule
    // as it was.
    void editingFinished(QWidget* item) override;
    // What was typed in a field of the control was refused on leaving it, with its message: the
    // page shows the rule again.
    void editingRefused(QWidget* item) override;
    // The user came into a field of the control: Escape goes back to the rule as it is now.
    void editingBegins(QWidget* item) override;
    // Escape in a field of the control: the rule goes back to what it said when the user came into
    // the field, and the page shows it.
    void editingCancelled(QWidget* item) override;
    // A report of a control, like each operation of the page, is one change of the rule, which
    // Edit > Undo takes back whole. A report of keys typed into a field (or cut, pasted, cleared
    // there) writes nothing: the rule changes only once the typing is committed, as one change,
    // so that no value the typing passes through ("#ff0" on the way to "#ff00") ever reaches it.
    void propertyChangeReported(QWidget* item) override;
    void valueChangeReported() override;

    // Whether what was typed into the field waits to be committed: the rule does not hold it.
    bool holdsTypingOf(const QWidget* field) const;
    // Whether typing into any field of the page waits so.
    bool holdsTyping() const { return held_.has_value(); }
    // The name of the change that committing the typing would make ("Change Font Size"); nothing
    // when no typing waits.
    std::optional<std::string> heldTypingName() const;
    // What was typed into a field of the page and not committed yet is committed now, as Return
    // commits it: another row, another page, a command or another sheet's window comes.
    void commitHeldTyping();

    // The operations a page adds are each one change of the rule, as the reports are; an operation
    // that changes nothing leaves the document's undo as it was.
    void addOperation(std::string operation, Handler handler);

    // The properties the page edits, the very objects of the rule (and those the page made that
    // the rule does not hold while their value is empty).
    const std::vector<PropertyPtr>& getProperties() const { return properties_; }

protected:
    const PageTable& table() const { return PageTable::of(className_); }
    platform::Item item(std::string_view name) const;
    // The control named after the row; none when the page has none (a shorthand shown nowhere),
    // the page itself never, though it may bear that name ("Background Property").
    platform::Item control(const PageTable::Row& row) const;
    // The document of the window that holds the page; null without one.
    document::CssStyleSheet12* getStyleSheet() const;

    // Each control back to its value in the page's data.
    virtual void clearView();
    // Every item of the page but its Info and Warning buttons.
    virtual void enableView();
    virtual void disableView();
    // Enables and clears the page, shows each property in its row (so of two of one class the
    // later), then applies the page's rules.
    virtual void setUpView();
    // Each warning button shows, and can be pressed, while a targeted browser has a problem with
    // its key.
    virtual void updateCompatability();
    // The page's own rules: which controls depend on which.
    virtual void updateControls() { }

    // What a control the user changed writes: the row of its property and the value text.
    struct Change {
        const PageTable::Row* row = nullptr;
        std::string text;
        // Made of words the rule holds already: written as written where the class refuses it.
        bool asWritten = false;
    };
    // By default the row named after the control, with the control's value; nothing for a
    // control of no row. A page whose property is shown in several controls joins them here.
    virtual std::optional<Change> changeOf(QWidget* control) const;
    // Shows the value of a property of the row. By default in the row's control; a page whose
    // property is shown in several controls splits it here.
    virtual void showValue(const PageTable::Row& row, const std::string& value);
    // Shows a declaration of a row of a shorthand (the one-value margin, an edge of the border):
    // by default its value text without its priority, through showValue(). A page that needs more
    // of the property than its text (which parts it sets) reads it here. A row of a single
    // property shows instead the value a browser applies (see appliedValue()).
    virtual void showProperty(const PageTable::Row& row, const values::CssProperty& property);

    // The empty text, the blank entry and an empty value editor alike hold no value.
    static bool hasValue(const std::string& value) { return value.find_first_not_of(' ') != std::string::npos; }
    // Whether the row stands for one property, not a shorthand: its control shows the value a
    // browser applies, whichever declaration gives it.
    static bool isSingle(const PageTable::Row& row);
    // What a browser applies for the row's property in the rule shown. For a row of a single
    // property, from its own declarations and the shorthands that set it (the later "!important"
    // one, else the later one); for a row of a shorthand, from the row's own declarations.
    statements::AppliedValue appliedValue(const PageTable::Row& row) const;
    // Every declaration of the rule shown, those of other pages too; null while the page is
    // cleared.
    const statements::CssDeclaration::PropertyList* shownProperties() const { return editing_ ? shownList_ : nullptr; }
    // Whether the page may take a change now: it shows the current rule and is not setting itself
    // up.
    bool takesChanges() const;
    // The text (" " counts as empty) becomes what a browser applies for the row's property, and
    // the document hears of it. It is written where it takes effect: into the declaration of the
    // row that is in force, keeping its "!important"; or, where a shorthand or nothing sets the
    // property, as a new declaration after the others, as important as the shorthand. An empty
    // text takes the row's declaration in force out of the rule (a shorthand's part stays). False,
    // and nothing changed, when the row's class refuses the text or it is the value in force.
    // Controls whose value the change alters (an earlier declaration back in force) show it.
    // `asWritten` writes a text the class refuses as written, for a page that made it of words the
    // rule holds already.
    bool writeProperty(const PageTable::Row& row, std::string text, bool asWritten = false);
    // Writes the text as a new declaration of the row after every other, as important as asked,
    // kept as written where its class cannot hold it.
    void appendProperty(const PageTable::Row& row, std::string_view text, bool important);
    // The value of the row's control when it is a change the rule may take now: the blank entry
    // as the empty text; nothing when the rule applies that value already, or the page takes no
    // changes. For a page rule that changes more than the control's own property.
    std::optional<std::string> changedValue(const PageTable::Row& row) const;
    // A control's value as the page shows it; a pop-up shows a value its list lacks as written.
    static void setControlValue(platform::Item control, const std::string& value);
    // Takes the property out of the rule and of the page's properties.
    void removeProperty(const PropertyPtr& property);
    // For a page that changes a property of the rule itself: the document hears of it, and the
    // page's rules apply.
    void propertyWasChanged(const PropertyPtr& property);
    // The row's own declaration that a browser applies (the later "!important" one, else the
    // later one), without the shorthands that may set the property too; null for none.
    PropertyPtr propertyOfRow(const PageTable::Row& row) const;
    // Whether the two value texts say the same to the row's class ("RED" and "red").
    static bool sameValue(const PageTable::Row& row, std::string_view a, std::string_view b);
    // Shows what a browser applies for each row of a single property that the rule sets.
    void showAppliedValues();
    // After a change: each row of a single property but `except` whose value another declaration
    // now gives (an earlier one back in force) shows it.
    using AppliedValues = std::vector<std::pair<const PageTable::Row*, statements::AppliedValue>>;
    AppliedValues appliedValues() const;
    void showValuesBroughtIntoForce(const AppliedValues& before, const PageTable::Row* except);

    // Every item in the view, through the plain views and group frames in it, but the Info and
    // Warning buttons.
    void setItemsActive(QWidget* view, bool active);

private:
    bool editsPageRules() const;
    // The items of the view that setItemsActive() switches, through its plain views and frames.
    static void findSwitchedItems(QWidget* view, std::vector<QPointer<QWidget>>& items);
    // The declarations of the rule shown, each read once.
    std::vector<statements::ReadDeclaration> readRule() const;
    statements::AppliedValue appliedValue(const PageTable::Row& row,
                                          const std::vector<statements::ReadDeclaration>& rule) const;

    // The changes made through one control since the user last finished with a control: the rule
    // as it stood before them, and as they left it. A control may change declarations other than
    // its row's (a part of a border shorthand), and a control may have no row of its own (every
    // edge's colour at once), so the rule is kept whole.
    struct EditingRun {
        const QWidget* control = nullptr;
        std::unique_ptr<DeclarationChangeTask> rule;
        // Whether the sheet held changes not saved before the run.
        bool wasDirty = false;
    };
    // A report of the control begins a run, unless one of the control's is under way.
    void beginRun(const QWidget* control);
    // After a report of the control: its run holds the rule as it now stands.
    void continueRun(const QWidget* control);
    // Puts the rule back as it stood before the control's run, when nothing else changed it since;
    // answers whether it did.
    bool undoRun(const QWidget* control);
    // What Edit > Undo calls a change through the control, or the page's operation: "Change
    // Margin Top" for the control of CSS Margin Top Property, the operation's name for a button
    // ("Add Quotes"), else the page's ("Change Margin").
    std::string changeName(const QWidget* control, const std::string& operation) const;
    void inOneStep(std::string name, const std::function<void()>& change);

    std::string className_;
    std::vector<PropertyPtr> properties_;
    std::optional<EditingRun> run_;
    // The typing into a field that the rule does not hold yet: the control it changes (null for a
    // field the page hears of directly) and the field.
    struct HeldTyping {
        QPointer<QWidget> control;
        QPointer<QWidget> field;
    };
    std::optional<HeldTyping> held_;
    // A report that comes from typing is held rather than written; not while the typing is being
    // committed.
    bool holdTyping(QWidget* control);
    // Writes what the held typing's fields show, as one change of the rule.
    void writeHeldTyping(const HeldTyping& held);
    // A field the page hears of directly changed: one change of the rule.
    void writeValueOf(const QWidget* field);
    bool committing_ = false;
    // The rule's list the properties came from, to tell that rule from another one.
    const statements::CssDeclaration::PropertyList* shownList_ = nullptr;
    bool editing_ = false;
    bool settingUp_ = false;
    // The items setItemsActive() found in each view, while the items are of that version.
    platform::KeptForItems<std::map<const QWidget*, std::vector<QPointer<QWidget>>>> switched_;
    // The window that holds the page, for that version of the items.
    mutable platform::KeptForItems<std::optional<platform::Window*>> window_;
    // The targeted browsers the warning buttons show the problems of; none before the first.
    std::optional<std::vector<std::string>> warnedFor_;
};

} // namespace vellicor::views
