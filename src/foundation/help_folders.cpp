/*
 * Finds the manual and tutorial folders from the program's folder, which has to be set first.
 */
#include "foundation/help_folders.h"

#include <filesystem>
#include <system_error>

#ifndef VELLICOR_DATA_FROM_PROGRAM
// Used unless the build defines its own place.
#define VELLICOR_DATA_FROM_PROGRAM "../share/vellicor"
#endif

namespace vellicor::foundation {

namespace {

// A function's static is made on first use, so it is ready even for a call during static
// initialisation.
std::string& programFolder()
{
    static std::string folder;
    return folder;
}

std::string findDataFolder(std::string_view name)
{
    if (programFolder().empty())
        return {};
    const std::filesystem::path program(programFolder());
    const std::filesystem::path beside = program / name;
    std::error_code error;
    // Only the folder beside the program is checked; the installed one is returned whether or not
    // it exists. From "/usr/bin", "vl_manual" becomes "/usr/share/vellicor/vl_manual", the ".."
    // being resolved in the text alone.
    const std::filesystem::path found = std::filesystem::is_directory(beside, error)
                                            ? beside
                                            : (program / getInstalledDataFromProgram() / name).lexically_normal();
    std::string folder = found.string();
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace

void setProgramFolder(std::string folder) { programFolder() = std::move(folder); }

const std::string& getProgramFolder() { return programFolder(); }

std::string_view getInstalledDataFromProgram() { return VELLICOR_DATA_FROM_PROGRAM; }

std::string getHelpFolder() { return findDataFolder("vl_manual"); }

std::string getTutorialFolder() { return findDataFolder("hands_on_tutorial_vl"); }

} // namespace vellicor::foundation
