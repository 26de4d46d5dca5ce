/*
 * Checks that an operation is sent by name, that its handler gets the inputs and that the
 * handler's answer comes back to the sender. Derived replaces a handler of Base but still calls
 * it, and the calls vector records the order in which they ran.
 */
#include <gtest/gtest.h>

#include "foundation/operations.h"

using namespace vellicor::foundation;

namespace {

class Base : public OperationTarget {
public:
    Base()
    {
        addOperation("Save", [this](const OperationInputs& inputs) {
            calls.push_back("base save " + (inputs.texts.empty() ? std::string() : inputs.texts.front()));
            return !inputs.texts.empty();
        });
    }
    std::vector<std::string> calls;
};

// A subclass replaces the inherited handler and may call it first.
class Derived : public Base {
public:
    Derived()
    {
        // The inherited handler is captured while the argument is being built, before
        // addOperation() replaces the entry. Looked up inside the handler instead, "Save" would
        // find this same lambda and call itself without end.
        addOperation("Save", [this, inherited = getOperation("Save")](const OperationInputs& inputs) {
            const bool saved = inherited(inputs);
            calls.push_back("derived save");
            return saved;
        });
    }
};

TEST(Operations, SentByNameWithTheirInputs)
{
    Derived target;
    EXPECT_TRUE(target.perform("Save", {{"a.css"}, {}}));
    // With no inputs the base handler answers false, and the derived one passes that on after
    // logging its own call.
    EXPECT_FALSE(target.perform("Save"));
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"base save a.css", "derived save", "base save ", "derived save"}));
}

TEST(Operations, ANameWithoutAHandlerDoesNothingAndSucceeds)
{
    Derived target;
    EXPECT_TRUE(target.perform("Preview Now"));
    EXPECT_FALSE(target.handles("Preview Now"));
    EXPECT_TRUE(target.calls.empty());
    EXPECT_TRUE(getUniversals().perform("Open Assistant"));
}

} // namespace
