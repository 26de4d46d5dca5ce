#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vellicor::foundation {

// What an operation sent by name receives: the constant inputs that its behaviour names, in order,
// and the sender, whatever the layer that sent it puts there (the window layer puts a
// platform::Sender: the item or menu item chosen and the click that chose it).
struct OperationInputs {
    std::vector<std::string> texts;
    std::any sender;
};

// Something that operations are sent to by name: the application, a window, a document, a menu.
// Each class adds the operations it handles when an instance is made; a subclass that adds a name
// again replaces the inherited handler (and may call it first, as an inherited call). Sending a
// name that no handler takes does nothing and counts as success, so a behaviour can name an
// operation that only some receivers have.
class OperationTarget {
public:
    using Handler = std::function<bool(const OperationInputs&)>;

    OperationTarget() = default;
    OperationTarget(const OperationTarget&) = delete; // handlers are bound to their object
    OperationTarget& operator=(const OperationTarget&) = delete;
    virtual ~OperationTarget() = default;

    // Runs the named operation and answers its result; true for a name without a handler.
    bool perform(std::string_view operation, const OperationInputs& inputs = {});
    bool handles(std::string_view operation) const;

    void addOperation(std::string operation, Handler handler);
    // The handler for a name, empty when there is none: for a subclass that wraps what it replaces.
    Handler getOperation(std::string_view operation) const;

private:
    std::map<std::string, Handler, std::less<>> operations_;
};

// The free operations of the program that behaviours name without a receiver ("/Open Assistant").
OperationTarget& getUniversals();

} // namespace vellicor::foundation
