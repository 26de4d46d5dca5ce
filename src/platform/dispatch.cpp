#include "platform/dispatch.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "foundation/alerts.h"
#include "foundation/commander.h"
#include "foundation/kel_preferences.h"
#include "foundation/message_catalogue.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/out_of_memory_net.h"
#include "platform/text_conversion.h"
#include "platform/text_room.h"
#include "platform/window.h"

namespace vellicor::platform {

namespace {

QString textOf(QWidget* edit)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        return line->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(edit))
        return text->toPlainText();
    return {};
}

void setTextOf(QWidget* edit, const QString& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setText(value);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(edit))
        setFieldText(*text, value);
}

// An edit of a field's text from the Edit menu: undoing puts back the text from before, redoing
// the text from after.
class TextEditTask : public foundation::Task {
public:
    TextEditTask(std::string name, QWidget* edit, std::function<void()> work, std::function<void()> restored)
        : edit_(edit), work_(std::move(work)), restored_(std::move(restored))
    {
        setName(std::move(name));
        if (Window* window = windowOf(edit))
            scope_ = window->getDocument();
    }

    bool doIt() override
    {
        if (!edit_)
            return false;
        before_ = textOf(edit_);
        work_();
        after_ = textOf(edit_);
        return true;
    }
    bool undo() override { return restore(before_); }
    bool redo() override { return restore(after_); }
    bool isAbout(const void* subject) const override { return subject == edit_.data(); }
    const foundation::OperationTarget* getScope() const override { return scope_; }
    bool canUndoNow() const override { return !edit_.isNull(); }

private:
    bool restore(const QString& text)
    {
        if (!edit_)
            return true;
        setTextOf(edit_, text);
        // The text put back is the user's edit, which the field's document has yet to take.
        if (auto* line = qobject_cast<QLineEdit*>(edit_.data()))
            line->setModified(true);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(edit_.data()))
            plain->document()->setModified(true);
        if (restored_)
            restored_();
        return true;
    }

    QPointer<QWidget> edit_;
    // The document of the field's window, if it has one.
    const foundation::OperationTarget* scope_ = nullptr;
    std::function<void()> work_;
    std::function<void()> restored_;
    QString before_;
    QString after_;
};

template <typename Edit>
bool editTextOperation(Edit* edit, std::string_view operation, const std::function<void()>& restored = {})
{
    auto post = [edit, &restored](const char* name, std::function<void()> work) {
        return foundation::postTask(std::make_unique<TextEditTask>(name, edit, std::move(work), restored));
    };
    if (operation == "Copy") {
        edit->copy();
        return true;
    }
    if (operation == "Select All") {
        edit->selectAll();
        return true;
    }
    if (edit->isReadOnly())
        return true;
    if (operation == "Cut")
        return post("Cut", [edit] { edit->cut(); });
    if (operation == "Paste")
        return post("Paste", [edit] { edit->paste(); });
    if (operation == "Clear") {
        if constexpr (std::is_same_v<Edit, QLineEdit>)
            return post("Clear", [edit] { edit->insert(QString()); });
        else
            return post("Clear", [edit] { edit->textCursor().removeSelectedText(); });
    }
    return true;
}

constexpr std::pair<std::string_view, Receiver> receiverNames[] = {
    {"window", Receiver::Window},       {"front window", Receiver::FrontWindow},
    {"document", Receiver::Document},   {"application", Receiver::Application},
    {"target", Receiver::Target},       {"menu", Receiver::Menu},
    {"commander", Receiver::Commander}, {"preferences", Receiver::Preferences},
    {"universal", Receiver::Universal}, {"item", Receiver::Item},
};

constexpr std::pair<std::string_view, Behaviour ItemBehaviours::*> behaviourKinds[] = {
    {"click", &ItemBehaviours::click},
    {"exit", &ItemBehaviours::exit},
    {"change", &ItemBehaviours::change},
    {"key", &ItemBehaviours::key},
};

// Data the program cannot make a behaviour of disagrees with the program, as an item class it does
// not have does: the window or menu is not built.
[[noreturn]] void refuse(std::string_view where, std::string_view fault)
{
    throw std::runtime_error(std::string(where) + " in the window data " + std::string(fault));
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string textField(const QJsonObject& data, const char* field, std::string_view where)
{
    const QJsonValue value = data.value(QLatin1StringView(field));
    if (value.isUndefined())
        return {};
    if (!value.isString())
        refuse(where, "gives a value for " + quoted(field) + " that is not a text");
    return fromQString(value.toString());
}

std::string itemCalled(const QJsonObject& data)
{
    const QJsonValue name = data.value("name");
    if (name.isString() && !name.toString().isEmpty())
        return "the item " + quoted(fromQString(name.toString()));
    return "an item of the class " + quoted(fromQString(data.value("class").toString()));
}

// An operation sent by name, under the last resort against memory that runs out (see
// out_of_memory_net.h), which names it to the user. Sent from outside any event (a script of
// commands), it is a request of its own.
template <typename Send>
bool sent(std::string_view operation, Send&& send)
{
    if (out_of_memory_net::depth() == 0)
        out_of_memory_net::newRequest();
    const out_of_memory_net::Asking asking(operation);
    return underOutOfMemoryNet(std::forward<Send>(send));
}

// What the behaviour asks: the Edit menu's "Undo" redoes when the last choice undid.
std::string_view askedBy(const Behaviour& behaviour)
{
    if (behaviour.receiver == Receiver::Commander && behaviour.operation == "Undo" &&
        foundation::getCommander().isRedo())
        return "Redo";
    return behaviour.operation;
}

} // namespace

Behaviour Behaviour::fromJson(const QJsonObject& data, Receiver defaultReceiver, std::string_view where)
{
    Behaviour behaviour;
    behaviour.operation = textField(data, "operation", where);
    behaviour.item = textField(data, "item", where);
    const bool namesItem = data.contains(QLatin1StringView("item"));
    const bool namesReceiver = data.contains(QLatin1StringView("receiver"));
    const std::string receiver = textField(data, "receiver", where);
    if (!data.contains(QLatin1StringView("operation")) && !namesReceiver && !namesItem &&
        !data.contains(QLatin1StringView("inputs")))
        return behaviour;
    if (behaviour.operation.empty())
        refuse(where, "names no operation");

    behaviour.receiver = namesItem ? Receiver::Item : defaultReceiver;
    if (namesReceiver) {
        const auto* found = std::find_if(std::begin(receiverNames), std::end(receiverNames),
                                         [&](const auto& named) { return named.first == receiver; });
        if (found == std::end(receiverNames))
            refuse(where, "names the receiver " + quoted(receiver) + ", which the program does not have");
        behaviour.receiver = found->second;
    }
    if (behaviour.receiver == Receiver::Item && behaviour.item.empty())
        refuse(where, "sends to an item without naming it");
    if (behaviour.receiver != Receiver::Item && namesItem)
        refuse(where, "names both the item " + quoted(behaviour.item) + " and the receiver " + quoted(receiver));

    const QJsonValue inputs = data.value(QLatin1StringView("inputs"));
    if (!inputs.isUndefined() && !inputs.isArray())
        refuse(where, "gives inputs that are not a list of texts");
    for (const QJsonValue& input : inputs.toArray()) {
        if (!input.isString())
            refuse(where, "gives inputs that are not a list of texts");
        behaviour.inputs.push_back(fromQString(input.toString()));
    }
    return behaviour;
}

const Behaviour* ItemBehaviours::find(std::string_view kind) const
{
    for (const auto& [name, member] : behaviourKinds)
        if (name == kind)
            return &(this->*member);
    return nullptr;
}

ItemBehaviours ItemBehaviours::fromItemData(const QJsonObject& data)
{
    ItemBehaviours behaviours;
    for (const auto& [kind, member] : behaviourKinds) {
        const QJsonValue value = data.value(QLatin1StringView(kind.data(), static_cast<qsizetype>(kind.size())));
        if (value.isUndefined())
            continue;
        const std::string where = "the " + std::string(kind) + " behaviour of " + itemCalled(data);
        if (!value.isObject())
            refuse(where, "is not an object");
        const QJsonObject object = value.toObject();
        const bool isKey = kind == "key";
        for (const QString& field : object.keys())
            if (field != "operation" && field != "receiver" && field != "item" && field != "inputs" &&
                !(isKey && field == "key"))
                refuse(where, "holds " + quoted(fromQString(field)) + ", which such a behaviour does not have");
        Behaviour& behaviour = behaviours.*member;
        behaviour = Behaviour::fromJson(object, Receiver::Window, where);
        if (behaviour.isEmpty())
            refuse(where, "names no operation");
        if (isKey) {
            const std::string key = textField(object, "key", where);
            behaviour.key = QKeySequence(toQString(key), QKeySequence::PortableText);
            if (behaviour.key.count() != 1 || behaviour.key[0].key() == Qt::Key_unknown)
                refuse(where, "names the key " + quoted(key) + ", which is no key");
        }
    }
    return behaviours;
}

foundation::OperationTarget* findReceiver(const Behaviour& behaviour, const Sender& sender)
{
    switch (behaviour.receiver) {
    case Receiver::Window:
        return sender.window;
    case Receiver::FrontWindow:
        return getDesktop().getFrontWindow();
    case Receiver::Document: {
        Window* window = sender.window ? sender.window : getDesktop().getFrontWindow();
        return window ? window->getDocument() : nullptr;
    }
    case Receiver::Application:
        return Application::current();
    case Receiver::Menu:
        return sender.menu;
    case Receiver::Commander:
        return &foundation::getCommander();
    case Receiver::Preferences:
        return dynamic_cast<foundation::OperationTarget*>(foundation::kelGetPreferences().get());
    case Receiver::Universal:
        return &foundation::getUniversals();
    case Receiver::Item:
        return sender.window
                   ? dynamic_cast<foundation::OperationTarget*>(sender.window->findWindowItem(behaviour.item).widget())
                   : nullptr;
    case Receiver::Target:
        break; // the target may be a field that is no operation target: see performOnTarget
    }
    return nullptr;
}

bool dispatch(const Behaviour& behaviour, const Sender& sender)
{
    if (behaviour.isEmpty())
        return true;
    return sent(askedBy(behaviour), [&] {
        foundation::OperationInputs inputs{behaviour.inputs, sender};
        if (behaviour.receiver == Receiver::Target)
            return performOnTarget(behaviour.operation, inputs);
        foundation::OperationTarget* receiver = findReceiver(behaviour, sender);
        return receiver ? receiver->perform(behaviour.operation, inputs) : true;
    });
}

bool sendToWindow(const Item& item, std::string_view operation)
{
    Window* window = item.getWindow();
    if (!window)
        return true;
    Sender sender;
    sender.window = window;
    sender.item = item;
    return sent(operation, [&] { return window->perform(operation, {{}, sender}); });
}

const Sender* senderOf(const foundation::OperationInputs& inputs) { return std::any_cast<Sender>(&inputs.sender); }

void setItemBehaviours(QWidget* item, ItemBehaviours behaviours)
{
    item->setProperty("vellicorBehaviours",
                      QVariant::fromValue(std::make_shared<const ItemBehaviours>(std::move(behaviours))));
}

std::shared_ptr<const ItemBehaviours> itemBehaviours(const QWidget* item)
{
    return item->property("vellicorBehaviours").value<std::shared_ptr<const ItemBehaviours>>();
}

bool runItemBehaviour(const Item& item, std::string_view kind, const std::optional<PointerEvent>& event)
{
    if (!item)
        return true;
    // Held while the operation runs: it may close the view that holds the item.
    const std::shared_ptr<const ItemBehaviours> behaviours = itemBehaviours(item.widget());
    const Behaviour* behaviour = behaviours ? behaviours->find(kind) : nullptr;
    if (!behaviour || behaviour->isEmpty())
        return true;
    Sender sender;
    sender.window = item.getWindow();
    sender.item = item;
    sender.event = event;
    return dispatch(*behaviour, sender);
}

Item getTarget()
{
    QWidget* focus = QApplication::focusWidget();
    // While the keyboard works the menus (after Alt, or going from menu to menu), the menu bar
    // holds the focus; the menus still act on the item of the front window that had it.
    if (qobject_cast<QMenuBar*>(focus)) {
        Window* front = getDesktop().getFrontWindow();
        return front ? front->getTarget() : Item();
    }
    // The focus may sit inside an item (a combo box's field); the target is the item.
    while (focus && !focus->property("vellicorItem").toBool())
        focus = focus->parentWidget();
    return Item(focus);
}

bool editLineOperation(QLineEdit* edit, std::string_view operation, const std::function<void()>& restored)
{
    return edit ? editTextOperation(edit, operation, restored) : true;
}

bool pasteIntoLine(QLineEdit* edit, const QString& text, const std::function<void()>& restored)
{
    if (!edit || edit->isReadOnly())
        return true;
    return foundation::postTask(std::make_unique<TextEditTask>(
        "Paste", edit, [edit, text] { edit->insert(text); }, restored));
}

bool pastedTextFits(const QWidget* field, QStringView text)
{
    bool fits = false;
    bool shortEnough = true;
    try {
        qsizetype kept = 0;
        if (const auto* line = qobject_cast<const QLineEdit*>(field)) {
            // A one-line field takes as much as its length allows.
            kept = line->text().size();
            text = text.first(std::min<qsizetype>(text.size(), line->maxLength()));
        } else if (const auto* edit = qobject_cast<const QPlainTextEdit*>(field)) {
            kept = edit->document()->characterCount();
        }
        fits = roomToShowText(text, 4 * static_cast<std::size_t>(kept + text.size()));
        // A line the field could not show would hold the window each time it drew it.
        shortEnough = !fits || !field || linesShortEnoughAfterInserting(*field, text);
    } catch (const std::bad_alloc&) {
        // The field's text is too large to read now.
        fits = false;
    }
    if (!fits)
        foundation::showError(foundation::getMessage("Can't Paste Text (Not Enough Memory)"));
    else if (!shortEnough)
        foundation::showError(foundation::getMessage("Can't Paste Text (Line Too Long)"));
    return fits && shortEnough;
}

bool pasteFits(const QWidget* field)
{
    QString text;
    try {
        text = QGuiApplication::clipboard()->text();
    } catch (const std::bad_alloc&) {
        foundation::showError(foundation::getMessage("Can't Paste Text (Not Enough Memory)"));
        return false;
    }
    return pastedTextFits(field, text);
}

bool performOnTarget(std::string_view operation, const foundation::OperationInputs& inputs)
{
    QWidget* target = getTarget().widget();
    if (!target)
        return true;
    if (auto* receiver = dynamic_cast<foundation::OperationTarget*>(target))
        return receiver->perform(operation, inputs);
    // The program's own fields, which take their operations themselves, ask whether a paste fits
    // where they read what is pasted; Qt's plain fields are asked here.
    if (operation == "Paste" && (qobject_cast<QLineEdit*>(target) || qobject_cast<QPlainTextEdit*>(target)) &&
        !pasteFits(target))
        return true;
    if (auto* line = qobject_cast<QLineEdit*>(target))
        return editTextOperation(line, operation);
    if (auto* text = qobject_cast<QPlainTextEdit*>(target))
        return editTextOperation(text, operation);
    return true;
}

} // namespace vellicor::platform
