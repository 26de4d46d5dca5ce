#include "support/core/unreplaceable_files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <system_error>

namespace vellicor::test {

namespace fs = std::filesystem;

const std::vector<UnreplaceableFile>& unreplaceableFiles()
{
    static const std::vector<UnreplaceableFile> files{
        // Write permission counts by the owner's bits, for the superuser too.
        {"read-only.css",
         [](const std::string& at) {
             if (!fs::exists(at))
                 std::ofstream(at) << "old";
             fs::permissions(at, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "File Is Read-Only"},
        {"pipe.css",
         [](const std::string& at) {
             fs::remove(at);
             if (::mkfifo(at.c_str(), 0644) != 0)
                 throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
         },
         "File Is Not Regular"},
        {"dangling.css",
         [](const std::string& at) {
             fs::remove(at);
             fs::create_symlink(at + ".gone", at);
         },
         "Link Leads Nowhere"},
        {"loop.css",
         [](const std::string& at) {
             fs::remove(at);
             fs::create_symlink(at + ".back", at);
             fs::create_symlink(at, at + ".back");
         },
         "Link Loops"},
    };
    return files;
}

} // namespace vellicor::test
