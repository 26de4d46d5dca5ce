#include "platform/dispatch.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <type_traits>

#include "foundation/commander.h"
#include "foundation/kel_preferences.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/menus.h"
#include "platform/text_conversion.h"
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
        text->setPlainText(value);
}

// An edit of a field's text from the Edit menu: undoing puts back the text from before, redoing
// the text from after.
class TextEditTask : public foundation::Task {
public:
    TextEditTask(std::string name, QWidget* edit, std::function<void()> work)
        : edit_(edit), work_(std::move(work))
    {
        setName(std::move(name));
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

private:
    bool restore(const QString& text)
    {
        if (edit_)
            setTextOf(edit_, text);
        return true;
    }

    QPointer<QWidget> edit_;
    std::function<void()> work_;
    QString before_;
    QString after_;
};

template <typename Edit>
bool editTextOperation(Edit* edit, std::string_view operation)
{
    auto post = [edit](const char* name, std::function<void()> work) {
        return foundation::postTask(std::make_unique<TextEditTask>(name, edit, std::move(work)));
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

} // namespace

Behaviour Behaviour::fromJson(const QJsonObject& data, const std::string& defaultReceiver)
{
    Behaviour behaviour;
    behaviour.operation = fromQString(data.value("operation").toString());
    behaviour.item = fromQString(data.value("item").toString());
    behaviour.receiver = data.contains("receiver") ? fromQString(data.value("receiver").toString())
                         : behaviour.item.empty()  ? defaultReceiver
                                                   : "item";
    for (const QJsonValue& input : data.value("inputs").toArray())
        behaviour.inputs.push_back(fromQString(input.toString()));
    behaviour.key = fromQString(data.value("key").toString());
    return behaviour;
}

foundation::OperationTarget* findReceiver(const Behaviour& behaviour, const Sender& sender)
{
    const std::string& receiver = behaviour.receiver;
    if (receiver == "window")
        return sender.window;
    if (receiver == "front window")
        return getDesktop().getFrontWindow();
    if (receiver == "document") {
        Window* window = sender.window ? sender.window : getDesktop().getFrontWindow();
        return window ? window->getDocument() : nullptr;
    }
    if (receiver == "application")
        return Application::current();
    if (receiver == "menu")
        return sender.menu;
    if (receiver == "commander")
        return &foundation::getCommander();
    if (receiver == "preferences")
        return dynamic_cast<foundation::OperationTarget*>(foundation::kelGetPreferences().get());
    if (receiver == "universal")
        return &foundation::getUniversals();
    if (receiver == "item" && sender.window)
        return dynamic_cast<foundation::OperationTarget*>(sender.window->findWindowItem(behaviour.item).widget());
    return nullptr;
}

bool dispatch(const Behaviour& behaviour, const Sender& sender)
{
    if (behaviour.isEmpty())
        return true;
    foundation::OperationInputs inputs{behaviour.inputs, sender};
    if (behaviour.receiver == "target")
        return performOnTarget(behaviour.operation, inputs);
    foundation::OperationTarget* receiver = findReceiver(behaviour, sender);
    return receiver ? receiver->perform(behaviour.operation, inputs) : true;
}

const Sender* senderOf(const foundation::OperationInputs& inputs) { return std::any_cast<Sender>(&inputs.sender); }

bool runItemBehaviour(const Item& item, std::string_view kind, const std::optional<PointerEvent>& event)
{
    if (!item)
        return true;
    const QJsonObject behaviours = item.widget()->property("vellicorBehaviours").toJsonObject();
    const QJsonObject data = behaviours.value(toQString(kind)).toObject();
    const Behaviour behaviour = Behaviour::fromJson(data, "window");
    if (behaviour.isEmpty())
        return true;
    Sender sender;
    sender.window = item.getWindow();
    sender.item = item;
    sender.event = event;
    return dispatch(behaviour, sender);
}

Item getTarget()
{
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit inside an item (a combo box's field); the target is the item.
    while (focus && !focus->property("vellicorItem").toBool())
        focus = focus->parentWidget();
    return Item(focus);
}

bool performOnTarget(std::string_view operation, const foundation::OperationInputs& inputs)
{
    QWidget* target = getTarget().widget();
    if (!target)
        return true;
    if (auto* receiver = dynamic_cast<foundation::OperationTarget*>(target))
        return receiver->perform(operation, inputs);
    if (auto* line = qobject_cast<QLineEdit*>(target))
        return editTextOperation(line, operation);
    if (auto* text = qobject_cast<QPlainTextEdit*>(target))
        return editTextOperation(text, operation);
    return true;
}

} // namespace vellicor::platform
