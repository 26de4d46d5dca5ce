#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace vellicor::platform {

class Window;

// An item class of the program that holds a value of its own (a set of drawn buttons of which one
// is down): an Item's getValue and setValue ask it.
class ValueItem {
public:
    virtual ~ValueItem() = default;
    virtual std::string getItemValue() const = 0;
    virtual void setItemValue(std::string_view value) = 0;
};

// A window item found by its name: a control, a label, a view. An item that the window lacks is
// a null item: every call on it does nothing and every question gets the empty answer (the empty
// text, false, 0, an empty list), so code can address the items one window has and another lacks.
// Positions in lists count from 1. The operations that do not apply to an item's kind do nothing.
class Item {
public:
    Item() = default;
    explicit Item(QWidget* widget);

    bool isNull() const { return widget_.isNull(); }
    explicit operator bool() const { return !isNull(); }
    bool operator==(const Item& other) const { return widget_ == other.widget_; }
    QWidget* widget() const { return widget_; }
    // The window the item belongs to; none for a null item.
    Window* getWindow() const;

    // The item's name, exactly as its window's data gives it (the Qt objectName).
    std::string getName() const;
    // The item class it was made from ("Push Button", "Scroll List", a class of the program's).
    std::string getClassName() const;
    // The first item of that name within this item (itself included), depth first in content
    // order; a null item when there is none.
    Item findWindowItem(std::string_view name) const;

    // The item's text: an edit text's contents (a multi-line one's lines end in CR LF), a label's
    // or button's caption, the entry a pop-up menu or combo box shows, the name of the chosen
    // button of a radio set, the name of the view a multiple view shows. Setting a pop-up menu or
    // combo box to a text that is none of its entries keeps the entry it shows.
    std::string getValue() const;
    void setValue(std::string_view value);
    std::string getTitle() const; // a button's, label's or group's caption
    void setTitle(std::string_view title);

    bool isActive() const;
    void setActive(bool active); // a view's items follow it
    bool isVisible() const;
    void setVisible(bool visible);
    bool isChecked() const; // a check box or radio button
    void setChecked(bool checked);
    // An edit text the user changed since its value was last set.
    bool isModified() const;
    // Presses a button (or a radio or check box) as a user would, running its click behaviour.
    void click();
    // Runs the item's behaviour of that kind ("click", "exit", "change", "key"), as its event would.
    bool runBehaviour(std::string_view kind);

    // Entries of a scroll list, pop-up menu or combo box ("-" for a separator line).
    std::vector<std::string> getItemList() const;
    // Entries that would not fit in the memory left change nothing and throw std::bad_alloc, as
    // running out of memory half-way would, before Qt's lists are touched: they do not recover
    // from running out half-way.
    void setItemList(const std::vector<std::string>& entries);
    // The selected positions of a scroll list, in order; a pop-up's or combo's shown position.
    std::vector<int> getSelectList() const;
    void setSelectList(const std::vector<int>& positions);
    // The selected entries of a scroll list, in order.
    std::vector<std::string> getSelectedEntries() const;
    void attachR(std::string_view entry); // appends an entry
    void attachNth(int position, std::string_view entry); // inserts an entry before `position`
    void setNth(int position, std::string_view entry);
    void detachNth(int position);
    void detachSelection(); // removes the selected entries

    // The icon a graphic item shows, by name ("Stop", "Question", "Exclaim", "Note").
    std::string getGraphic() const;
    void setGraphic(std::string_view iconName);

    // A tab control's pages: each a view, named by its view name.
    void tabToNamedPage(std::string_view pageName);
    Item getCurrentPage() const;
    // A multiple view shows one of its sub-views at a time.
    void setCurrentView(std::string_view viewName);
    std::string getCurrentView() const;

private:
    QPointer<QWidget> widget_;
};

// While one lives, Item::setActive only notes the state asked last for each item, and
// Item::isActive answers as though the items had it; the end gives each item the state noted for it
// where it has another. So a page that makes all its items active and then those its rules rule out
// inactive again changes, and redraws, only the items whose state differs. They nest: the outermost
// gives the states at its end.
class ActiveStatesInOneStep {
public:
    ActiveStatesInOneStep();
    ~ActiveStatesInOneStep();
    ActiveStatesInOneStep(const ActiveStatesInOneStep&) = delete;
    ActiveStatesInOneStep& operator=(const ActiveStatesInOneStep&) = delete;
};

// The first item of that name under `root` (root itself included), depth first in content order.
Item findWindowItem(QWidget* root, std::string_view name);
// Makes the widget an item of its window, found by its name (the window builder marks each item
// it makes).
void markAsItem(QWidget* widget);
// A number that changes whenever the items of any window may have changed: an item or any widget
// made, deleted or moved, an item renamed. What is worked out from the items may be kept while it
// stays the same; 0 (without an application) keeps nothing.
std::uint64_t itemsVersion();

// What is worked out from the items (an item found by name, the items a page switches), kept while
// the items stay as they are: current() gives it, made anew (empty) whenever itemsVersion() has
// changed since, or always without an application.
template <typename T>
class KeptForItems {
public:
    T& current()
    {
        if (const std::uint64_t now = itemsVersion(); now == 0 || now != version_) {
            kept_ = T();
            version_ = now;
        }
        return kept_;
    }

private:
    T kept_{};
    std::uint64_t version_ = 0;
};

// Shows `shown` in the label in place of its text, which the label's item still answers as its
// value and title until it is given another: for a text that the program lays out in lines itself.
void setShownText(QLabel& label, const QString& shown);

// The tooltip that shows the text as it is written: Qt shows a tooltip that looks like markup (a
// selector such as p[title="<b>x</b>"], a name holding "&lt;") as rich text, taken as formatting.
QString toolTipShowing(const QString& text);

// Gives a text field its whole text. A field that wraps its lines at word boundaries looks for the
// end of the word from each place it breaks a line, which takes minutes for a word of a million
// characters (a selector of that many classes): a text that holds a word longer than any line
// breaks anywhere, as that word does anyway.
void setFieldText(QPlainTextEdit& field, const QString& text);

} // namespace vellicor::platform
