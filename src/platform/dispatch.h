#pragma once

#include <QJsonObject>
#include <QKeySequence>
#include <QPoint>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/operations.h"
#include "platform/item.h"

class QLineEdit;

// Behaviours: what an item or a menu item runs when it is used. A behaviour names an operation, the
// receiver it goes to and its constant inputs; the dispatcher finds the receiver and sends it the
// operation by name. A receiver without a handler for the name does nothing and counts as success,
// and so does a receiver that does not exist (no front window, a window without a document).
// Behaviours are read from the data once, when the item or menu is built: data that names a receiver
// the program does not have, or that a behaviour cannot be made of, is refused then.
namespace vellicor::platform {

class MenuItem;
class Window;

enum class Receiver {
    Window, // "window": the item's own window
    FrontWindow, // "front window"
    Document, // "document": the window's document, for a menu the front window's
    Application, // "application"
    Target, // "target": the item with the keyboard focus
    Menu, // "menu": a menu item's own menu
    Commander, // "commander"
    Preferences, // "preferences"
    Universal, // "universal"
    Item, // "item": the first item named `item` in the window
};

struct Behaviour {
    std::string operation;
    Receiver receiver = Receiver::Window;
    std::string item;
    // Constant inputs; without them a handler takes the sending item from the Sender.
    std::vector<std::string> inputs;
    // For a "key" behaviour: the key that runs it ("Return", "Ctrl+E").
    QKeySequence key;

    bool isEmpty() const { return operation.empty(); }
    // Reads {"operation", "receiver", "item", "inputs"} of a menu item's data or an item's behaviour;
    // `defaultReceiver` when it names none, "item" when it names an item. Data that names none of
    // them is an empty behaviour.
    // Throws std::runtime_error, naming `where`, for a receiver the program does not have, fields of
    // the wrong kind, an item with another receiver, or a receiver or inputs without an operation.
    static Behaviour fromJson(const QJsonObject& data, Receiver defaultReceiver, std::string_view where);
};

// The behaviours of a window item, read from its data when the item is built.
struct ItemBehaviours {
    Behaviour click;
    Behaviour exit;
    Behaviour change;
    Behaviour key;

    // The behaviour of that kind ("click", "exit", "change", "key"); null for another kind.
    const Behaviour* find(std::string_view kind) const;
    bool isEmpty() const { return click.isEmpty() && exit.isEmpty() && change.isEmpty() && key.isEmpty(); }
    // Reads the item data's "click", "exit", "change" and "key" (the "receiver" is "window" when none
    // is named). Throws std::runtime_error, naming the item, for a behaviour that is not an object,
    // that names no operation, that holds a field a behaviour does not have (a misspelt one), a "key"
    // behaviour without a key Qt can read, or what Behaviour::fromJson refuses.
    static ItemBehaviours fromItemData(const QJsonObject& data);
};

// A pointer event that set off a behaviour, as the window item saw it.
struct PointerEvent {
    QPoint where; // in the item's own coordinates
    bool doubleClick = false;
    Qt::KeyboardModifiers modifiers;
};

// Who sent an operation; handlers find it in OperationInputs::sender (see senderOf).
struct Sender {
    Window* window = nullptr; // the item's window; for a menu item, the front window
    Item item; // the window item used
    // For a menu item, its menu: the receiver "menu".
    foundation::OperationTarget* menu = nullptr;
    MenuItem* menuItem = nullptr;
    std::optional<PointerEvent> event;
};

// Runs the item's behaviour of that kind ("click", "exit", "change", "key"), as read when the item
// was built, with the window as the sender's window and the item as its item; nothing when the item
// has no such behaviour.
bool runItemBehaviour(const Item& item, std::string_view kind, const std::optional<PointerEvent>& event = {});
// Keeps the behaviours beside the item, for runItemBehaviour; the item's builder does this.
void setItemBehaviours(QWidget* item, ItemBehaviours behaviours);
// The behaviours kept beside the item; null for an item that has none.
std::shared_ptr<const ItemBehaviours> itemBehaviours(const QWidget* item);

// Sends the operation by name to the item's window, with the item as the sender, as a behaviour
// of the item would; nothing for an item outside a window.
bool sendToWindow(const Item& item, std::string_view operation);
// Finds the behaviour's receiver and sends it the operation with the behaviour's inputs and the
// sender. Answers the operation's result.
bool dispatch(const Behaviour& behaviour, const Sender& sender);
// The receiver of the behaviour for that sender; null when there is none.
foundation::OperationTarget* findReceiver(const Behaviour& behaviour, const Sender& sender);
// The sender that the dispatcher put into an operation's inputs; null when it was sent otherwise.
const Sender* senderOf(const foundation::OperationInputs& inputs);

// The item that has the keyboard focus in the active window (the application's target); while the
// menu bar has the focus for the keyboard, the item that has it in the front window.
Item getTarget();
// Sends an operation to the target: an item of the program's own class that handles operations
// gets it by name; an edit text does the Edit menu's work itself ("Cut", "Copy", "Paste", "Clear",
// "Select All"), posting cut, paste and clear as undoable tasks.
bool performOnTarget(std::string_view operation, const foundation::OperationInputs& inputs = {});
// The Edit menu's work on a one-line field, as performOnTarget does it, for a field that handles
// the operations itself: "Copy" and "Select All" at once, "Cut", "Paste" and "Clear" posted as
// undoable tasks. The field's signals tell of the edit itself, but not of an undo or redo, which
// puts a text back as the program does: `restored` runs after each.
bool editLineOperation(QLineEdit* edit, std::string_view operation, const std::function<void()>& restored = {});
// The Edit menu's paste of `text`, the part of the clipboard's text that the field holds (a colour's
// digits without its "#"), undoable as the paste is.
bool pasteIntoLine(QLineEdit* edit, const QString& text, const std::function<void()>& restored = {});
// Whether the text, pasted or dropped into the field, leaves no line too long to show and fits in
// the memory left, with the field's text before and after that the Edit menu keeps for Undo. When
// it does not, the user is told why: the text is not put in.
bool pastedTextFits(const QWidget* field, QStringView text);
// The same for the system clipboard's text, which may be too large even to read.
bool pasteFits(const QWidget* field);

} // namespace vellicor::platform
