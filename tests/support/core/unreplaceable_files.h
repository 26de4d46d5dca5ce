#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vellicor::test {

// What saving must not replace with an ordinary file, and the reason (a message key) the refusal
// gives: a read-only file, a pipe, a link to nothing, a link that leads back to itself.
struct UnreplaceableFile {
    std::string name;
    // Makes it at the path, in place of what stands there; a read-only file keeps the text it
    // had, or holds "old".
    std::function<void(const std::string& path)> make;
    std::string reason;
};

const std::vector<UnreplaceableFile>& unreplaceableFiles();

} // namespace vellicor::test
