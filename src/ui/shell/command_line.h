#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vellicor::shell {

// What the command line asks for. Options are read before any window exists, so that "--help"
// and "--version" need no display.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // The style sheet to open, made absolute against the starting folder; its bytes are the
    // argument's own, quotes and all.
    std::optional<std::string> document;
    // The text to print: the usage, the version, or the error followed by the usage.
    std::string text;
};

// Reads the arguments (the program's name first): "--help", "--version" and one optional style
// sheet. An unknown option or a second file is an error.
CommandLine readCommandLine(const std::vector<std::string>& arguments, const std::string& startingFolder);

} // namespace vellicor::shell
