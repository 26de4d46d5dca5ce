#include "platform/window_builder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "foundation/message_catalogue.h"
#include "platform/dispatch.h"
#include "platform/field_left.h"
#include "platform/fonts.h"
#include "platform/item.h"
#include "platform/prototypes.h"
#include "platform/text_conversion.h"
#include "platform/text_field.h"
#include "platform/views.h"

// The resources of a static library must be initialised by name, outside any namespace.
static void initialiseIconResources() { Q_INIT_RESOURCE(icons); }

namespace vellicor::platform {

namespace {

std::map<std::string, ItemFactory, std::less<>>& registeredClasses()
{
    static std::map<std::string, ItemFactory, std::less<>> classes;
    return classes;
}

std::map<std::string, ItemAttribute, std::less<>>& registeredAttributes()
{
    static std::map<std::string, ItemAttribute, std::less<>> attributes;
    return attributes;
}

QWidget* makeEditText(const QJsonObject& data, QWidget* parent)
{
    if (data.value("wrap").toBool()) {
        auto* edit = new TextField(parent);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // A tab typed into a field is never what the user meant: Tab moves on, as in any field.
        edit->setTabChangesFocus(true);
        return edit;
    }
    return new LineField(parent);
}

QWidget* makeBuiltIn(const QString& className, const QJsonObject& data, QWidget* parent)
{
    if (className == "View" || className == "Radio Set")
        return new View(data, parent);
    if (className == "MDI View")
        return new QMdiArea(parent);
    if (className == "Edit Text")
        return makeEditText(data, parent);
    if (className == "Scroll Text") {
        auto* text = new QPlainTextEdit(parent);
        text->setReadOnly(true);
        text->setLineWrapMode(data.value("wrap").toBool() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        return text;
    }
    if (className == "Static Text") {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText); // a message may well hold "<P>"
        // A label beside a field stays on one line ("wrap": false): wrapped, it would make its row
        // taller than the field.
        label->setWordWrap(data.value("wrap").toBool(true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    if (className == "Graphic")
        return new QLabel(parent);
    if (className == "Line") {
        auto* line = new QFrame(parent);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        return line;
    }
    if (className == "Push Button") {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    if (className == "Check Box")
        return new QCheckBox(parent);
    if (className == "Radio Button")
        return new QRadioButton(parent);
    if (className == "Scroll List")
        return new QListWidget(parent);
    if (className == "Popup Menu" || className == "Combo Box")
        return new QComboBox(parent);
    if (className == "Tab Control")
        return new TabControl(data, parent);
    if (className == "Multiple View")
        return new MultipleView(data, parent);
    if (className == "Splitter")
        return new Splitter(data, parent);
    if (className == "Button Box")
        return new ButtonBox(data, parent);
    if (className == "Group Box")
        return new GroupBox(data, parent);
    return nullptr;
}

int followsOf(const QJsonObject& data)
{
    int edges = 0;
    for (const QJsonValue& edge : data.value("follows").toArray()) {
        const QString name = edge.toString();
        edges |= name == "top"      ? FollowsTop
                 : name == "left"   ? FollowsLeft
                 : name == "bottom" ? FollowsBottom
                 : name == "right"  ? FollowsRight
                                    : 0;
    }
    return edges;
}

// Watches the items' own events for the behaviours that Qt offers no signal for: leaving a field,
// a click in a field, a key bound to an item, and where a click in a list landed.
class ItemEvents : public QObject {
public:
    static ItemEvents& instance()
    {
        static auto* events = new ItemEvents(qApp);
        return *events;
    }

    PointerEvent lastPointer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* item = qobject_cast<QWidget*>(watched);
        if (item && !item->property("vellicorItem").toBool())
            item = item->parentWidget(); // a list's or text's viewport
        if (!item)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            lastPointer = PointerEvent{item->mapFromGlobal(mouse->globalPosition().toPoint()),
                                       event->type() == QEvent::MouseButtonDblClick, mouse->modifiers()};
            if (event->type() == QEvent::MouseButtonRelease && isEditText(item))
                runItemBehaviour(Item(item), "click", lastPointer);
            return false;
        }
        case QEvent::FocusOut: {
            // Another window or a menu coming to the front leaves the keyboard where it was: the
            // user is still in the field. Taken then, a refused text would show its alert while
            // the windows change places, or pull the keyboard from a menu opening.
            if (!isEditText(item))
                return false;
            if (!keyboardGoesAway(item, static_cast<QFocusEvent*>(event)->reason()))
                runItemBehaviour(Item(item), "exit");
            else if (itemBehaviours(item) && itemBehaviours(item)->find("exit"))
                awaitLeaving(item, [item = QPointer<QWidget>(item)] {
                    if (item)
                        runItemBehaviour(Item(item), "exit");
                });
            return false;
        }
        case QEvent::KeyPress:
            return runKeyBehaviour(item, static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

private:
    using QObject::QObject;

    static bool isEditText(const QWidget* item)
    {
        return qobject_cast<const QLineEdit*>(item) || qobject_cast<const QPlainTextEdit*>(item);
    }

    static bool runKeyBehaviour(QWidget* item, const QKeyEvent* key)
    {
        const std::shared_ptr<const ItemBehaviours> behaviours = itemBehaviours(item);
        if (!behaviours || behaviours->key.isEmpty())
            return false;
        const QKeySequence pressed(key->keyCombination());
        const QKeySequence& bound = behaviours->key.key;
        const bool isReturn = bound == QKeySequence(Qt::Key_Return) && key->key() == Qt::Key_Enter;
        if (pressed != bound && !isReturn)
            return false;
        runItemBehaviour(Item(item), "key");
        return true;
    }
};

void connectBehaviours(QWidget* widget, ItemBehaviours behaviours)
{
    if (behaviours.isEmpty())
        return;
    setItemBehaviours(widget, std::move(behaviours));
    const QPointer<QWidget> item(widget);
    auto run = [item](const char* kind) {
        return [item, kind] {
            if (item)
                runItemBehaviour(Item(item), kind);
        };
    };
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(button, &QAbstractButton::clicked, button, run("click"));
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        QObject::connect(combo, &QComboBox::activated, combo, run("click"));
    else if (auto* list = qobject_cast<QListView*>(widget)) {
        // The list has applied the click to its selection before it reports it.
        auto clicked = [item](bool doubleClick) {
            PointerEvent event = ItemEvents::instance().lastPointer;
            event.doubleClick = doubleClick;
            if (item)
                runItemBehaviour(Item(item), "click", event);
        };
        QObject::connect(list, &QListView::pressed, list, [clicked] { clicked(false); });
        QObject::connect(list, &QListView::doubleClicked, list, [clicked] { clicked(true); });
        list->viewport()->installEventFilter(&ItemEvents::instance());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, run("change"));
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        // setValue blocks this signal, so only the user's edits report.
        QObject::connect(text, &QPlainTextEdit::textChanged, text, run("change"));
        text->viewport()->installEventFilter(&ItemEvents::instance());
    }
    widget->installEventFilter(&ItemEvents::instance());
}

void applyData(QWidget* widget, const QJsonObject& data, ItemBehaviours behaviours)
{
    Item item(widget);
    const QString className = data.value("class").toString();
    widget->setObjectName(data.value("name").toString());
    markAsItem(widget);
    widget->setProperty("vellicorClass", className);

    if (const QRect frame = frameOf(data); frame.isValid()) {
        widget->setProperty("vellicorFrame", frame);
        widget->setProperty("vellicorFollows", followsOf(data));
        placeItem(widget, frame);
    }
    if (data.contains("font")) {
        const QJsonObject font = data.value("font").toObject();
        widget->setFont(
            itemFont(fromQString(font.value("name").toString("Application Font")), font.value("size").toInt(0)));
    }
    if (data.contains("titleKey"))
        item.setTitle(foundation::getMessage(fromQString(data.value("titleKey").toString())));
    else if (data.contains("title"))
        item.setTitle(fromQString(data.value("title").toString()));
    if (data.contains("icon"))
        item.setGraphic(fromQString(data.value("icon").toString()));
    // A picture without a word says what it is in its tooltip.
    if (data.contains("tooltip"))
        widget->setToolTip(data.value("tooltip").toString());

    if (auto* list = qobject_cast<QListView*>(widget))
        list->setSelectionMode(data.value("multiple").toBool() ? QAbstractItemView::ExtendedSelection
                                                               : QAbstractItemView::SingleSelection);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setEditable(data.value("editable").toBool(false));
    if (data.value("editable").toBool(true) == false) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setReadOnly(true);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            text->setReadOnly(true);
    }

    if (auto* view = qobject_cast<View*>(widget))
        view->openView();
    if (data.contains("entries")) {
        std::vector<std::string> entries;
        for (const QJsonValue& entry : data.value("entries").toArray())
            entries.push_back(fromQString(entry.toString()));
        item.setItemList(entries);
    }
    const QJsonValue value = data.value("value");
    if (value.isBool())
        item.setChecked(value.toBool());
    else if (value.isString() && !qobject_cast<TabControl*>(widget) && !qobject_cast<MultipleView*>(widget))
        item.setValue(fromQString(value.toString()));

    if (!data.value("active").toBool(true))
        widget->setEnabled(false);
    if (!data.value("visible").toBool(true))
        widget->setVisible(false);

    connectBehaviours(widget, std::move(behaviours));

    for (const auto& [key, apply] : registeredAttributes())
        if (data.contains(toQString(key)))
            apply(widget, data.value(toQString(key)));
    if (auto* finishing = dynamic_cast<FinishingItem*>(widget))
        finishing->finishItem(data);
}

QWidget* make(const QJsonObject& data, QWidget* parent)
{
    const QString className = data.value("class").toString();
    QWidget* widget = nullptr;
    const auto& registered = registeredClasses();
    if (const auto found = registered.find(fromQString(className)); found != registered.end())
        widget = found->second(data, parent);
    else
        widget = makeBuiltIn(className, data, parent);
    // A class that only the data describes is a view filled from its own prototype.
    if (!widget && hasPrototype(fromQString(className)))
        widget = new View(data, parent);
    if (!widget)
        throw std::runtime_error("the window data names the item class \"" + fromQString(className) +
                                 "\", which the program does not have");
    return widget;
}

// A page's items are built when it is entered; their behaviours are read now, so that data that
// names a receiver the program does not have is refused with the window, not on some later click.
// The window data built into the program is read by its tests, every prototype of it: a window
// does not read the prototype of every page it may show before it opens.
void checkBehaviours(const QJsonObject& data, std::set<std::string, std::less<>>& seenClasses)
{
    (void)ItemBehaviours::fromItemData(data);
    for (const QJsonValue& item : data.value("items").toArray())
        checkBehaviours(item.toObject(), seenClasses);
    // A class with a prototype of its own is filled from it: each such class is read once.
    const std::string className = fromQString(data.value("class").toString());
    if (className != "View" && hasPrototype(className) && !isCompiledPrototype(className) &&
        seenClasses.insert(className).second)
        for (const QJsonValue& item : findPrototype(className).value("items").toArray())
            checkBehaviours(item.toObject(), seenClasses);
}

} // namespace

void registerItemClass(std::string className, ItemFactory factory)
{
    registeredClasses().insert_or_assign(std::move(className), std::move(factory));
}

void registerItemAttribute(std::string key, ItemAttribute apply)
{
    registeredAttributes().insert_or_assign(std::move(key), std::move(apply));
}

void placeItem(QWidget* item, const QRect& frame)
{
    if (auto* drawn = dynamic_cast<DrawnItem*>(item))
        item->setGeometry(drawn->placeFrame(frame));
    else
        item->setGeometry(frame);
}

QWidget* buildItem(const QJsonObject& data, QWidget* parent)
{
    // Read before the widget is made, so that data refused leaves nothing half built.
    ItemBehaviours behaviours = ItemBehaviours::fromItemData(data);
    QWidget* widget = make(data, parent);
    applyData(widget, data, std::move(behaviours));
    return widget;
}

QWidget* buildPage(const QJsonObject& data, QWidget* parent)
{
    std::set<std::string, std::less<>> seen;
    checkBehaviours(data, seen);
    QWidget* widget = make(data, parent);
    // The page's own items come when it is entered; its name and title are needed at once.
    widget->setObjectName(data.value("name").toString());
    markAsItem(widget);
    widget->setProperty("vellicorClass", data.value("class").toString());
    return widget;
}

QRect frameOf(const QJsonObject& data)
{
    const QJsonArray frame = data.value("frame").toArray();
    if (frame.size() != 4)
        return {};
    const int top = frame[0].toInt(), left = frame[1].toInt(), bottom = frame[2].toInt(), right = frame[3].toInt();
    return QRect(left, top, right - left, bottom - top);
}

QSize sizeOf(const QJsonValue& size)
{
    const QJsonObject object = size.toObject();
    return QSize(object.value("width").toInt(-1), object.value("height").toInt(-1));
}

QIcon iconNamed(std::string_view name)
{
    static const bool initialised = (initialiseIconResources(), true);
    (void)initialised;
    const QString own = ":/icons/" + toQString(name) + ".png";
    if (QFile::exists(own))
        return QIcon(own);
    QStyle* style = QApplication::style();
    if (name == "Stop")
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    if (name == "Question")
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    if (name == "Exclaim" || name == "Caution")
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    if (name == "Note")
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    return {};
}

} // namespace vellicor::platform
