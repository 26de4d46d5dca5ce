#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

#include "foundation/alerts.h"
#include "foundation/kel_text_file.h"

// What the benchmarks that open a style sheet as the program opens a document share.
namespace vellicor::bench {

// The alerts of a benchmark run: the HTML question is answered "Yes", the save question "No", and
// every other message is printed, once: the timed runs open the same file again and again.
class ConsoleAlerts : public foundation::AlertsPort {
public:
    std::string showAnAlert(std::string_view message, std::string_view, int kind) override
    {
        if (kind == 2)
            return "Yes";
        if (printed_.insert(std::string(message)).second)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        return "OK";
    }
    std::string verify(std::string_view) override { return "No"; }

private:
    std::set<std::string> printed_;
};

// Writes the text to a new file in the temporary folder, named from `prefix`, and answers its path;
// nothing, with the reason printed, when it cannot.
inline std::optional<std::string> writeTemporaryFile(const std::string& prefix, const std::string& text)
{
    std::string path = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        std::perror(prefix.c_str());
        return std::nullopt;
    }
    ::close(fd);
    foundation::KelTextFile file(path);
    if (!file.writeAll(text)) {
        std::fprintf(stderr, "cannot write the generated style sheet to %s\n", path.c_str());
        std::filesystem::remove(path);
        return std::nullopt;
    }
    return path;
}

} // namespace vellicor::bench
