#pragma once

#include <functional>
#include <string>
#include <string_view>

// The program's modal questions and error messages, as the core asks them. The window layer
// installs the port that shows them; without one (the core on its own, as in its tests) every
// question is answered "Cancel", the answer of a window closed without a choice, which makes no
// caller go on to change or lose anything.
namespace vellicor::foundation {

// The kind of alert that tells the user something and asks nothing.
inline constexpr int noteAlert = 4;

// Every answer is the name of the button pressed: "Yes", "No" or "Cancel" ("Cancel" also when the
// window closes without a button).
class AlertsPort {
public:
    virtual ~AlertsPort() = default;
    // Kind 1: a stop alert with one button "OK" (answering "Yes"); kind 2: a question with "Yes",
    // "No" and "Cancel"; kind `noteAlert`: a note that asks nothing, with the information icon and
    // one button "OK" (answering "Yes"); any other kind: a warning with one button "Yes".
    virtual std::string showAnAlert(std::string_view message, std::string_view title, int kind) = 0;
    // The question window titled "Save?" with "Yes", "No" and "Cancel" and the prompt as its text.
    virtual std::string verify(std::string_view prompt) = 0;
};

// Installs the port; nullptr takes it away again.
void setAlertsPort(AlertsPort* port);

// Every alert and question passes here. One whose text still holds a placeholder of a catalogue
// text is shown all the same, and the fault goes to the fault handler: by default a line on the
// standard error; the tests make it a failure.
using MessageFaultHandler = std::function<void(std::string_view fault)>;
// Installs the handler and answers the one it replaces.
MessageFaultHandler setMessageFaultHandler(MessageFaultHandler handler);

std::string showAnAlert(std::string_view message, std::string_view title, int kind);
// An alert with the empty title.
std::string showGenericAlert(std::string_view message, int kind);
// A stop alert with the empty title; returns once the user has dismissed it.
void showError(std::string_view message);
std::string verify(std::string_view prompt);

} // namespace vellicor::foundation
