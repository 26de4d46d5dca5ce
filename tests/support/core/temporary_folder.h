#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vellicor::test {

// A folder of the test's own under the system's temporary folder: made by mkdtemp, so its name is
// new and nobody else can have made or entered it (mode 0700), and removed with everything in it
// when the object goes, whatever permissions the test left inside.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of `name` inside the folder.
    std::string file(std::string_view name) const;

private:
    std::filesystem::path path_;
};

} // namespace vellicor::test
