#include "platform/item.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QGroupBox>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>

#include "foundation/message_catalogue.h"
#include "platform/dispatch.h"
#include "platform/text_conversion.h"
#include "platform/text_room.h"
#include "platform/views.h"
#include "platform/window.h"
#include "platform/window_builder.h"

namespace vellicor::platform {

namespace {

bool isItem(const QObject* object) { return object->property("vellicorItem").toBool(); }

// A window's frame is a main window marked as one. The class is asked first: a property asked for
// by name is looked for among all those of the class before those the program gave the widget.
bool isWindowFrame(const QWidget* widget)
{
    return qobject_cast<const QMainWindow*>(widget) && widget->property("vellicorWindowFrame").toBool();
}

// The text a label was given, where it shows the text laid out otherwise.
constexpr const char* givenTextProperty = "vellicorGivenText";

// Qt wraps lines at word boundaries by looking for the end of the word from each place it breaks a
// line: a word of a million characters (a selector of that many classes) takes minutes to lay out.
// Words of a thousand characters still lay out in about the time of ordinary text.
constexpr qsizetype kLongestWord = 1000;

bool holdsLongWord(const QString& text)
{
    qsizetype word = 0;
    for (const QChar c : text) {
        word = c.isSpace() ? 0 : word + 1;
        if (word > kLongestWord)
            return true;
    }
    return false;
}

// The text with a zero-width space after each thousand characters of a longer word, where a label
// may break the line without looking further; it shows nothing there.
QString withLongWordsBroken(const QString& text)
{
    QString broken;
    broken.reserve(text.size() + text.size() / kLongestWord);
    qsizetype word = 0;
    for (const QChar c : text) {
        word = c.isSpace() ? 0 : word + 1;
        broken += c;
        // Never between the two halves of a character.
        if (word >= kLongestWord && !c.isHighSurrogate()) {
            broken += QChar(0x200B);
            word = 0;
        }
    }
    return broken;
}

// A multi-line edit text speaks CR LF, as the original edit controls did; Qt's speaks LF.
QString toEditLines(std::string_view value)
{
    QString text = toQString(value);
    text.replace("\r\n", "\n");
    return text;
}

std::string fromEditLines(QString text)
{
    text.replace("\n", "\r\n");
    return fromQString(text);
}

// A scroll list: a list view of any model, the framework's own list widget among them. Its lines
// are the model's rows.
QListView* listOf(QWidget* widget) { return qobject_cast<QListView*>(widget); }
QComboBox* comboOf(QWidget* widget) { return qobject_cast<QComboBox*>(widget); }

bool inRange(int position, int count) { return position >= 1 && position <= count; }

QString comboEntry(const QComboBox* combo, int index)
{
    // A separator line has no text of its own; the data calls it "-".
    if (combo->itemData(index, Qt::AccessibleDescriptionRole).toString() == "separator")
        return "-";
    return combo->itemText(index);
}

void insertListEntry(QListView* list, int row, std::string_view entry)
{
    QAbstractItemModel* lines = list->model();
    if (lines->insertRows(row, 1))
        lines->setData(lines->index(row, 0), toQString(entry));
}

void insertComboEntry(QComboBox* combo, int index, std::string_view entry)
{
    if (entry == "-")
        combo->insertSeparator(index);
    else
        combo->insertItem(index, toQString(entry));
}

// The first item of that name under the root, depth first, by walking the widgets.
Item searchWindowItem(QWidget* root, const QString& wanted)
{
    // The name first: it rules out nearly every widget, and costs less to ask.
    if (root->objectName() == wanted && isItem(root))
        return Item(root);
    for (QObject* child : root->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Another window (a palette owned by this one, a child window of an MDI frame) is not
        // part of this one's content.
        if (!widget || widget->isWindow() || isWindowFrame(widget))
            continue;
        if (Item found = searchWindowItem(widget, wanted))
            return found;
    }
    return {};
}

// A window with its pages holds its items by the hundred, and the program names the same few many
// times over on each change of selection: the answers are kept while the items stay as they are.
// Any widget made, deleted, given another parent or moved among its siblings, or an item marked, a
// window frame made or an item renamed, may change which item a name finds: each gives the items a
// new version, and the answers of an older one are forgotten.
class ItemWatch : public QObject {
public:
    static ItemWatch& instance()
    {
        static ItemWatch watch;
        return watch;
    }

    // The version of the items; none (0) without an application, which would tell of no change.
    std::uint64_t version()
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return 0;
        if (watched_ != application) {
            application->installEventFilter(this);
            watched_ = application;
            changed();
        }
        return version_;
    }

    // Marks the widget as an item: the filter, installed first, hears of the new property and
    // watches the item from then on.
    void mark(QWidget* widget)
    {
        (void)version();
        widget->setProperty("vellicorItem", true);
    }

    Item find(QWidget* root, std::string_view name)
    {
        const std::uint64_t now = version();
        if (now == 0)
            return searchWindowItem(root, toQString(name));
        if (foundIn_ != now) {
            roots_.clear();
            foundIn_ = now;
        }
        Names& names = roots_[root];
        if (names.root != root) {
            // A root of the same address that was deleted since.
            names.root = root;
            names.found.clear();
        }
        auto known = names.found.find(name);
        if (known == names.found.end())
            known = names.found.emplace(std::string(name), searchWindowItem(root, toQString(name)).widget()).first;
        return Item(known->second);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            if (static_cast<QChildEvent*>(event)->child()->isWidgetType())
                changed();
            break;
        // The parent hears of a widget being deleted only once it is a widget no more: the widget
        // itself tells.
        case QEvent::Destroy:
        case QEvent::ParentChange:
        case QEvent::ZOrderChange:
            changed();
            break;
        case QEvent::DynamicPropertyChange:
            if (const QByteArray property = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
                property == "vellicorItem" || property == "vellicorWindowFrame") {
                changed();
                watch(watched);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void changed() { ++version_; }
    // Renaming an item tells no event.
    void watch(QObject* item)
    {
        connect(item, &QObject::objectNameChanged, this, &ItemWatch::changed, Qt::UniqueConnection);
    }

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    struct Names {
        QPointer<QWidget> root;
        std::unordered_map<std::string, QPointer<QWidget>, Hash, std::equal_to<>> found;
    };

    QPointer<QCoreApplication> watched_;
    std::uint64_t version_ = 1;
    std::uint64_t foundIn_ = 0;
    std::unordered_map<const QWidget*, Names> roots_;
};

// The states asked for while an ActiveStatesInOneStep lives, the last for each item.
struct NotedStates {
    int depth = 0;
    std::vector<std::pair<QPointer<QWidget>, bool>> states;

    bool* find(const QWidget* widget)
    {
        for (auto& [noted, active] : states)
            if (noted == widget)
                return &active;
        return nullptr;
    }
};

NotedStates& notedStates()
{
    static NotedStates noted;
    return noted;
}

// A one-line field lays out its whole text as one line whenever it is shown. A text too long for
// that is held beside the field, which shows none of it, says why and takes no typing, while its
// item answers the text as its value: what a window writes back from its fields holds all of it.
constexpr const char* unshownTextProperty = "vellicorUnshownText";
// The state the window gave the field while it holds such a text, which it takes once it shows one.
constexpr const char* wantedActiveProperty = "vellicorWantedActive";

bool holdsUnshownText(const QWidget* widget) { return widget->property(unshownTextProperty).isValid(); }

// Gives the widget the state, but for a field holding a text it does not show, which stays inactive.
void applyActive(QWidget* widget, bool active)
{
    if (holdsUnshownText(widget)) {
        widget->setProperty(wantedActiveProperty, active);
        active = false;
    }
    if (widget->testAttribute(Qt::WA_ForceDisabled) == active)
        widget->setEnabled(active);
}

void setLineText(QLineEdit& edit, std::string_view value)
{
    const bool held = holdsUnshownText(&edit);
    if (!shortEnoughForOneLine(value)) {
        if (!held)
            edit.setProperty(wantedActiveProperty, !edit.testAttribute(Qt::WA_ForceDisabled));
        // Held before the field is emptied, which its window may read the field's value at.
        edit.setProperty(unshownTextProperty, QByteArray(value.data(), static_cast<qsizetype>(value.size())));
        edit.setPlaceholderText(toQString(foundation::getMessage("Text Too Long to Show")));
        edit.setEnabled(false);
        edit.setText({});
        edit.setModified(false);
        return;
    }
    bool wanted = true;
    if (held) {
        wanted = edit.property(wantedActiveProperty).toBool();
        edit.setProperty(unshownTextProperty, QVariant());
        edit.setProperty(wantedActiveProperty, QVariant());
        edit.setPlaceholderText({});
    }
    // A field given the text it shows, untouched since it was last given one, would only be drawn
    // again.
    const QString text = toQString(value);
    if (edit.text() != text || edit.isModified() || edit.hasSelectedText() || edit.cursorPosition() != text.size() ||
        edit.isUndoAvailable() || edit.isRedoAvailable())
        edit.setText(text);
    edit.setModified(false);
    if (held)
        Item(&edit).setActive(wanted);
}

// Whether the widget would be active with the noted states given: Qt makes a widget inactive that
// was made so itself or stands in an inactive one, within its window.
bool activeAsNoted(const QWidget* widget)
{
    const bool* noted = notedStates().find(widget);
    if (noted ? !*noted : widget->testAttribute(Qt::WA_ForceDisabled))
        return false;
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow())
        return noted ? true : widget->isEnabled();
    return activeAsNoted(parent);
}

} // namespace

ActiveStatesInOneStep::ActiveStatesInOneStep() { ++notedStates().depth; }

ActiveStatesInOneStep::~ActiveStatesInOneStep()
{
    NotedStates& noted = notedStates();
    if (--noted.depth > 0)
        return;
    const auto states = std::exchange(noted.states, {});
    // Which items are active follows from the state each was given last, whatever the order: only
    // those that were given another than they have change.
    for (const auto& [widget, active] : states)
        if (widget)
            applyActive(widget, active);
}

Item::Item(QWidget* widget) : widget_(widget) { }

Window* Item::getWindow() const { return widget_ ? windowOf(widget_) : nullptr; }

std::string Item::getName() const { return widget_ ? fromQString(widget_->objectName()) : std::string(); }

std::string Item::getClassName() const
{
    return widget_ ? fromQString(widget_->property("vellicorClass").toString()) : std::string();
}

Item Item::findWindowItem(std::string_view name) const { return platform::findWindowItem(widget_, name); }

std::string Item::getValue() const
{
    QWidget* w = widget_;
    if (!w)
        return {};
    if (auto* own = dynamic_cast<const ValueItem*>(w))
        return own->getItemValue();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (const QVariant held = edit->property(unshownTextProperty); held.isValid() && edit->text().isEmpty()) {
            const QByteArray bytes = held.toByteArray();
            return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
        }
        return fromQString(edit->text());
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        return fromEditLines(edit->toPlainText());
    if (auto* combo = comboOf(w))
        return fromQString(combo->currentText());
    if (auto* multiple = qobject_cast<MultipleView*>(w))
        return fromQString(multiple->getCurrentView());
    if (qobject_cast<View*>(w)) {
        // A radio set: the name of its chosen button.
        for (auto* radio : w->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (radio->isChecked())
                return fromQString(radio->objectName());
        return {};
    }
    return getTitle();
}

void Item::setValue(std::string_view value)
{
    QWidget* w = widget_;
    if (!w)
        return;
    if (auto* own = dynamic_cast<ValueItem*>(w)) {
        own->setItemValue(value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        setLineText(*edit, value);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        const QSignalBlocker quiet(edit);
        setFieldText(*edit, toEditLines(value));
        edit->document()->setModified(false);
    } else if (auto* combo = comboOf(w)) {
        const int index = combo->findText(toQString(value), Qt::MatchExactly);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->isEditable())
            combo->setEditText(toQString(value));
    } else if (auto* multiple = qobject_cast<MultipleView*>(w)) {
        multiple->setCurrentView(toQString(value));
    } else if (qobject_cast<View*>(w)) {
        for (auto* radio : w->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            radio->setChecked(radio->objectName() == toQString(value));
    } else {
        setTitle(value);
    }
}

std::string Item::getTitle() const
{
    QWidget* w = widget_;
    if (!w)
        return {};
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return fromQString(QString(button->text()).replace("&&", "&"));
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QVariant given = label->property(givenTextProperty);
        return fromQString(given.isValid() ? given.toString() : label->text());
    }
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return fromQString(group->title());
    return {};
}

void Item::setTitle(std::string_view title)
{
    QWidget* w = widget_;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(toQString(title).replace('&', "&&")); // a title's "&" is no access key
    else if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = toQString(title);
        // The label answers the text it was given, and shows it.
        const bool broken = label->wordWrap() && holdsLongWord(text);
        label->setProperty(givenTextProperty, broken ? QVariant(text) : QVariant());
        label->setText(broken ? withLongWordsBroken(text) : text);
    } else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(toQString(title));
}

bool Item::isActive() const
{
    if (!widget_)
        return false;
    return notedStates().states.empty() ? widget_->isEnabled() : activeAsNoted(widget_);
}

void Item::setActive(bool active)
{
    if (!widget_)
        return;
    NotedStates& noted = notedStates();
    if (noted.depth == 0) {
        applyActive(widget_, active);
        return;
    }
    if (bool* state = noted.find(widget_))
        *state = active;
    else
        noted.states.emplace_back(widget_, active);
}

bool Item::isVisible() const { return widget_ && !widget_->isHidden(); }
void Item::setVisible(bool visible)
{
    if (widget_)
        widget_->setVisible(visible);
}

bool Item::isChecked() const
{
    auto* button = qobject_cast<QAbstractButton*>(widget_);
    return button && button->isChecked();
}

void Item::setChecked(bool checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->setChecked(checked);
}

bool Item::isModified() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget_))
        return edit->isModified();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_))
        return edit->document()->isModified();
    return false;
}

void Item::click()
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->click();
}

bool Item::runBehaviour(std::string_view kind) { return runItemBehaviour(*this, kind); }

std::vector<std::string> Item::getItemList() const
{
    std::vector<std::string> entries;
    if (auto* list = listOf(widget_)) {
        const QAbstractItemModel* lines = list->model();
        for (int i = 0; i < lines->rowCount(); ++i)
            entries.push_back(fromQString(lines->index(i, 0).data().toString()));
    } else if (auto* combo = comboOf(widget_)) {
        for (int i = 0; i < combo->count(); ++i)
            entries.push_back(fromQString(comboEntry(combo, i)));
    }
    return entries;
}

void Item::setItemList(const std::vector<std::string>& entries)
{
    if ((listOf(widget_) || comboOf(widget_)) && !roomToListTexts(entries))
        throw std::bad_alloc();
    if (auto* list = listOf(widget_)) {
        QAbstractItemModel* lines = list->model();
        lines->removeRows(0, lines->rowCount());
        lines->insertRows(0, static_cast<int>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i)
            lines->setData(lines->index(static_cast<int>(i), 0), toQString(entries[i]));
    } else if (auto* combo = comboOf(widget_)) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (const auto& entry : entries)
            insertComboEntry(combo, combo->count(), entry);
    }
}

std::vector<int> Item::getSelectList() const
{
    std::vector<int> positions;
    if (auto* list = listOf(widget_)) {
        // Read from the selection's ranges: a list may hold a million lines, all selected, and
        // asking for its selected rows makes an index of each and looks it up among those seen.
        const QItemSelection selection = list->selectionModel()->selection();
        std::size_t count = 0;
        for (const QItemSelectionRange& range : selection)
            count += static_cast<std::size_t>(std::max(range.height(), 0));
        positions.reserve(count);
        for (const QItemSelectionRange& range : selection)
            for (int row = range.top(); row <= range.bottom(); ++row)
                positions.push_back(row + 1);
        // Ranges may come in any order, and overlap.
        if (!std::is_sorted(positions.begin(), positions.end()))
            std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    } else if (auto* combo = comboOf(widget_)) {
        if (combo->currentIndex() >= 0)
            positions.push_back(combo->currentIndex() + 1);
    }
    return positions;
}

void Item::setSelectList(const std::vector<int>& positions)
{
    if (auto* list = listOf(widget_)) {
        const QAbstractItemModel* lines = list->model();
        QItemSelectionModel* chosen = list->selectionModel();
        // One range for each run of neighbouring positions, so that selecting every line of a long
        // list is one range. The new selection takes the old one's place in one step, as a click
        // does: those who follow the list hear of it once, and of no moment with nothing selected.
        QItemSelection selection;
        int runStart = 0;
        int runEnd = 0;
        const auto closeRun = [&] {
            if (runStart > 0)
                selection.select(lines->index(runStart - 1, 0), lines->index(runEnd - 1, 0));
        };
        for (int position : positions) {
            if (!inRange(position, lines->rowCount()))
                continue;
            if (runStart == 0)
                chosen->setCurrentIndex(lines->index(position - 1, 0), QItemSelectionModel::Current);
            if (runStart > 0 && position == runEnd + 1) {
                runEnd = position;
                continue;
            }
            closeRun();
            runStart = runEnd = position;
        }
        closeRun();
        chosen->select(selection, QItemSelectionModel::ClearAndSelect);
    } else if (auto* combo = comboOf(widget_)) {
        if (!positions.empty() && inRange(positions.front(), combo->count()))
            combo->setCurrentIndex(positions.front() - 1);
    }
}

std::vector<std::string> Item::getSelectedEntries() const
{
    std::vector<std::string> entries;
    if (auto* list = listOf(widget_)) {
        for (int position : getSelectList())
            entries.push_back(fromQString(list->model()->index(position - 1, 0).data().toString()));
    } else if (auto* combo = comboOf(widget_)) {
        for (int position : getSelectList())
            entries.push_back(fromQString(comboEntry(combo, position - 1)));
    }
    return entries;
}

void Item::attachR(std::string_view entry)
{
    if (auto* list = listOf(widget_))
        insertListEntry(list, list->model()->rowCount(), entry);
    else if (auto* combo = comboOf(widget_))
        insertComboEntry(combo, combo->count(), entry);
}

void Item::attachNth(int position, std::string_view entry)
{
    if (auto* list = listOf(widget_)) {
        if (inRange(position, list->model()->rowCount() + 1))
            insertListEntry(list, position - 1, entry);
    } else if (auto* combo = comboOf(widget_)) {
        if (inRange(position, combo->count() + 1))
            insertComboEntry(combo, position - 1, entry);
    }
}

void Item::setNth(int position, std::string_view entry)
{
    if (auto* list = listOf(widget_)) {
        QAbstractItemModel* lines = list->model();
        if (inRange(position, lines->rowCount()))
            lines->setData(lines->index(position - 1, 0), toQString(entry));
    } else if (auto* combo = comboOf(widget_)) {
        if (inRange(position, combo->count()))
            combo->setItemText(position - 1, toQString(entry));
    }
}

void Item::detachNth(int position)
{
    if (auto* list = listOf(widget_)) {
        if (inRange(position, list->model()->rowCount()))
            list->model()->removeRows(position - 1, 1);
    } else if (auto* combo = comboOf(widget_)) {
        if (inRange(position, combo->count()))
            combo->removeItem(position - 1);
    }
}

void Item::detachSelection()
{
    auto positions = getSelectList();
    std::sort(positions.rbegin(), positions.rend());
    for (int position : positions)
        detachNth(position);
}

std::string Item::getGraphic() const
{
    return widget_ ? fromQString(widget_->property("vellicorIcon").toString()) : std::string();
}

void Item::setGraphic(std::string_view iconName)
{
    if (!widget_)
        return;
    widget_->setProperty("vellicorIcon", toQString(iconName));
    const QIcon icon = iconNamed(iconName);
    if (auto* label = qobject_cast<QLabel*>(widget_))
        label->setPixmap(icon.pixmap(label->size().boundedTo(QSize(32, 32))));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->setIcon(icon);
}

void Item::tabToNamedPage(std::string_view pageName)
{
    if (auto* tabs = qobject_cast<TabControl*>(widget_))
        tabs->tabToNamedPage(toQString(pageName));
}

Item Item::getCurrentPage() const
{
    auto* tabs = qobject_cast<TabControl*>(widget_);
    return Item(tabs ? tabs->currentPage() : nullptr);
}

void Item::setCurrentView(std::string_view viewName)
{
    if (auto* multiple = qobject_cast<MultipleView*>(widget_))
        multiple->setCurrentView(toQString(viewName));
}

std::string Item::getCurrentView() const
{
    auto* multiple = qobject_cast<MultipleView*>(widget_);
    return multiple ? fromQString(multiple->getCurrentView()) : std::string();
}

std::uint64_t itemsVersion() { return ItemWatch::instance().version(); }

void markAsItem(QWidget* widget) { ItemWatch::instance().mark(widget); }

Item findWindowItem(QWidget* root, std::string_view name)
{
    return root ? ItemWatch::instance().find(root, name) : Item();
}

void setShownText(QLabel& label, const QString& shown)
{
    if (!label.property(givenTextProperty).isValid())
        label.setProperty(givenTextProperty, label.text());
    label.setText(shown);
}

QString toolTipShowing(const QString& text)
{
    // Escaped, and kept on the lines it has: Qt wraps a tooltip of markup, at blanks and after
    // characters such as "/".
    return Qt::mightBeRichText(text) ? "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>" : text;
}

void setFieldText(QPlainTextEdit& field, const QString& text)
{
    const bool longWord = holdsLongWord(text);
    // The field lays out the text it holds again as its mode changes: the long word is never laid
    // out in the mode that looks for the end of words.
    const QTextOption::WrapMode mode = longWord ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (longWord)
        field.setWordWrapMode(mode);
    field.setPlainText(text);
    field.setWordWrapMode(mode);
}

} // namespace vellicor::platform
