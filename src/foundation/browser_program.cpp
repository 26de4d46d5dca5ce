#include "foundation/browser_program.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/file_name_routines.h"
#include "foundation/kel_error_handler.h"
#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"

namespace vellicor::foundation {

namespace {

bool isProgram(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return !error && path.starts_with('/') && fs::is_regular_file(status) &&
           (status.permissions() & exec) != fs::perms::none;
}

std::optional<std::string> findOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return std::nullopt;
    for (const std::string& folder : stringToList(path, ":"))
        if (!folder.empty() && isProgram(folder + "/" + name))
            return folder + "/" + name;
    return std::nullopt;
}

// The Exec value's words: blanks separate them, double quotes group them, and inside quotes a
// backslash takes the next character as it is.
std::vector<std::string> splitCommand(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size())
                word += line[++i];
            else if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

// A word's field codes go ("%u" alone drops the word); "%%" stands for "%".
std::optional<std::string> withoutFieldCodes(const std::string& word)
{
    std::string kept;
    bool hadCode = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%' || i + 1 >= word.size()) {
            kept += word[i];
        } else if (word[++i] == '%') {
            kept += '%';
        } else {
            hadCode = true;
        }
    }
    if (hadCode && kept.empty())
        return std::nullopt;
    return kept;
}

void refuse(const char* key, std::initializer_list<std::string_view> arguments)
{
    setLastErrorMessage(substitute(getMessage(key), arguments));
}

} // namespace

std::optional<std::vector<std::string>> desktopEntryCommand(std::string_view entry)
{
    std::istringstream lines{std::string(entry)};
    bool inEntryGroup = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('[')) {
            inEntryGroup = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inEntryGroup || equals == std::string::npos || stripWhitespace(line.substr(0, equals)) != "Exec")
            continue;
        std::vector<std::string> command;
        for (const std::string& word : splitCommand(stripWhitespace(line.substr(equals + 1))))
            if (auto kept = withoutFieldCodes(word))
                command.push_back(std::move(*kept));
        return command;
    }
    return std::nullopt;
}

std::optional<std::string> browserProgramFor(const std::string& chosenPath)
{
    const std::string shown = extractFileName(chosenPath);
    if (!chosenPath.ends_with(".desktop")) {
        if (isProgram(chosenPath))
            return chosenPath;
        refuse("BrowserNotAProgram", {shown});
        return std::nullopt;
    }
    std::ifstream file(chosenPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const auto command = file ? desktopEntryCommand(text.str()) : std::nullopt;
    if (!command || command->empty()) {
        refuse("BrowserEntryHasNoProgram", {shown});
        return std::nullopt;
    }
    if (command->size() > 1) {
        std::string words;
        for (const std::string& word : *command)
            words += (words.empty() ? "" : " ") + word;
        refuse("BrowserEntryHasArguments", {shown, words});
        return std::nullopt;
    }
    const std::string& program = command->front();
    std::optional<std::string> found = program.find('/') == std::string::npos ? findOnPath(program)
                                       : isProgram(program)                   ? std::optional(program)
                                                                              : std::nullopt;
    if (!found)
        refuse("BrowserEntryHasNoProgram", {shown});
    return found;
}

} // namespace vellicor::foundation
