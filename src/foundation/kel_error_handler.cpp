/*
 * Keeps the last error as a number or text plus an optional message, which takes precedence when
 * the error is read. The free functions work on one shared handler.
 */
#include "foundation/kel_error_handler.h"

#include <algorithm>

#include "foundation/message_catalogue.h"

namespace vellicor::foundation {

void KelErrorHandler::setLastErrorNumber(const ErrorNumber& value)
{
    if (const auto* key = std::get_if<std::string>(&value))
        lastErrorNumber_ = getMessage(*key);
    else
        lastErrorNumber_ = value;
    // Drops the message of an earlier error, which would otherwise hide this one. A caller wanting
    // both must therefore set the number first.
    setLastError("");
}

void KelErrorHandler::setLastError(std::string_view message) { lastErrorMessage_ = std::string(message); }

bool KelErrorHandler::isKnownError(int number) const
{
    return std::find(validErrors_.begin(), validErrors_.end(), number) != validErrors_.end();
}

std::string KelErrorHandler::getLastError() const
{
    if (!lastErrorMessage_.empty())
        return lastErrorMessage_;
    if (const auto* text = std::get_if<std::string>(&lastErrorNumber_))
        return *text;
    const int number = std::get<int>(lastErrorNumber_);
    if (number == 0)
        return {};
    // A negative number missing from validErrors_ falls back to message 254; positive ones are
    // looked up unchecked.
    return getMessage((number > 0 || isKnownError(number)) ? number : 254);
}

KelErrorHandler& getErrorHandler()
{
    static KelErrorHandler handler;
    return handler;
}

void setLastError(const ErrorNumber& value) { getErrorHandler().setLastErrorNumber(value); }
void setLastError(const char* key) { setLastError(ErrorNumber(std::string(key))); }
void setLastErrorMessage(std::string_view message) { getErrorHandler().setLastError(message); }
// The explicit ErrorNumber matters: a plain 0 would convert to a null pointer and pick the const
// char* overload.
void clearErrorHandler() { setLastError(ErrorNumber(0)); }
std::string getLastError() { return getErrorHandler().getLastError(); }
ErrorNumber getLastErrorNumber() { return getErrorHandler().getLastErrorNumber(); }

} // namespace vellicor::foundation
