/*
 * Keeps each target's handlers in a map from name to function, which registering, asking and
 * performing all go through, as they do for the one target that getUniversals() shares.
 */
#include "foundation/operations.h"

namespace vellicor::foundation {

bool OperationTarget::perform(std::string_view operation, const OperationInputs& inputs)
{
    const auto found = operations_.find(operation);
    if (found == operations_.end())
        return true;
    // A handler may replace itself or close its receiver; run a copy.
    const Handler handler = found->second;
    return handler(inputs);
}

bool OperationTarget::handles(std::string_view operation) const
{
    return operations_.find(operation) != operations_.end();
}

void OperationTarget::addOperation(std::string operation, Handler handler)
{
    // An empty handler is stored too, and perform() would then throw std::bad_function_call, so
    // test what getOperation() gave first.
    operations_.insert_or_assign(std::move(operation), std::move(handler));
}

OperationTarget::Handler OperationTarget::getOperation(std::string_view operation) const
{
    const auto found = operations_.find(operation);
    return found == operations_.end() ? Handler() : found->second;
}

OperationTarget& getUniversals()
{
    // Made on the first call.
    static OperationTarget universals;
    return universals;
}

} // namespace vellicor::foundation
