#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a file chosen as a preview browser stands for. A browser is recorded as the absolute path
// of a program, started later with an argument list and never through a shell, so only a plain
// program is taken.
namespace vellicor::foundation {

// The words of a desktop entry's Exec line, unquoted, with its field codes (%u, %F, ...) dropped;
// nothing when the entry has no Exec line in its [Desktop Entry] group.
std::optional<std::vector<std::string>> desktopEntryCommand(std::string_view entry);

// The program that the chosen file names: the file itself when it is an executable regular file;
// for a desktop entry (a name ending in ".desktop"), the program of its Exec line, a bare name
// being looked for on PATH. Nothing, with a message in the error holder, for anything else: a
// file that is no program, an entry without one, or an entry that gives its program further
// arguments.
std::optional<std::string> browserProgramFor(const std::string& chosenPath);

} // namespace vellicor::foundation
