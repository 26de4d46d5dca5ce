#pragma once

#include <QJsonObject>
#include <QPoint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/operations.h"
#include "platform/item.h"

// Behaviours: what an item or a menu item runs when it is used. A behaviour names an operation, the
// receiver it goes to and its constant inputs; the dispatcher finds the receiver and sends it the
// operation by name. A receiver without a handler for the name does nothing and counts as success,
// and so does a receiver that does not exist (no front window, a window without a document).
namespace vellicor::platform {

class Menu;
class MenuItem;
class Window;

struct Behaviour {
    std::string operation;
    // "window" (the item's own window), "front window", "document" (the window's document, for a
    // menu the front window's), "application", "target" (the item with the keyboard focus),
    // "menu" (a menu item's own menu), "commander", "preferences", "universal", or "item" (the
    // first item named `item` in the window).
    std::string receiver = "window";
    std::string item;
    // Constant inputs; without them a handler takes the sending item from the Sender.
    std::vector<std::string> inputs;
    // For a "key" behaviour: the key that runs it ("Return", "Ctrl+E").
    std::string key;

    bool isEmpty() const { return operation.empty(); }
    // Reads {"operation", "receiver", "item", "inputs", "key"}; `defaultReceiver` when none is named.
    static Behaviour fromJson(const QJsonObject& data, const std::string& defaultReceiver);
};

// A pointer event that set off a behaviour, as the window item saw it.
struct PointerEvent {
    QPoint where;  // in the item's own coordinates
    bool doubleClick = false;
    Qt::KeyboardModifiers modifiers;
};

// Who sent an operation; handlers find it in OperationInputs::sender (see senderOf).
struct Sender {
    Window* window = nullptr;  // the item's window; for a menu item, the front window
    Item item;                 // the window item used
    Menu* menu = nullptr;      // for a menu item, its menu
    MenuItem* menuItem = nullptr;
    std::optional<PointerEvent> event;
};

// Runs the item's behaviour of that kind ("click", "exit", "change", "key"), with the window as
// the sender's window and the item as its item; nothing when the item has no such behaviour.
bool runItemBehaviour(const Item& item, std::string_view kind, const std::optional<PointerEvent>& event = {});

// Finds the behaviour's receiver and sends it the operation with the behaviour's inputs and the
// sender. Answers the operation's result.
bool dispatch(const Behaviour& behaviour, const Sender& sender);
// The receiver of the behaviour for that sender; null when there is none.
foundation::OperationTarget* findReceiver(const Behaviour& behaviour, const Sender& sender);
// The sender that the dispatcher put into an operation's inputs; null when it was sent otherwise.
const Sender* senderOf(const foundation::OperationInputs& inputs);

// The item that has the keyboard focus in the active window (the application's target).
Item getTarget();
// Sends an operation to the target: an item of the program's own class that handles operations
// gets it by name; an edit text does the Edit menu's work itself ("Cut", "Copy", "Paste", "Clear",
// "Select All"), posting cut, paste and clear as undoable tasks.
bool performOnTarget(std::string_view operation, const foundation::OperationInputs& inputs = {});

} // namespace vellicor::platform
