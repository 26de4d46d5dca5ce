#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vellicor::foundation {

// The last error: a number (0 for none), or the text a message key was turned into.
using ErrorNumber = std::variant<int, std::string>;

// The program's one error holder. A failing operation records why it failed here; the code
// nearest the user asks for the text and shows it. Each new error replaces the last.
class KelErrorHandler {
public:
    // A text is a message key and is stored as its catalogue text. Clears the message.
    void setLastErrorNumber(const ErrorNumber& value);
    // A ready message, reported before any number; the number is kept.
    void setLastError(std::string_view message);

    const ErrorNumber& getLastErrorNumber() const { return lastErrorNumber_; }
    // The text to show; the empty text when there is nothing to report.
    std::string getLastError() const;

private:
    bool isKnownError(int number) const;

    ErrorNumber lastErrorNumber_ = 0;
    std::string lastErrorMessage_;
    std::vector<int> validErrors_{-34, -39, -44, -45, -46, -61, -5000};
};

KelErrorHandler& getErrorHandler();
void setLastError(const ErrorNumber& value);
void setLastError(const char* key);
// Records a ready message, which getLastError() reports before any number.
void setLastErrorMessage(std::string_view message);
void clearErrorHandler();
std::string getLastError();
ErrorNumber getLastErrorNumber();

} // namespace vellicor::foundation
