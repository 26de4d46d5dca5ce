/*
 * Works out the name, the shown name and the file from the stored path at every call, so none
 * outlives a setLocation().
 */
#include "foundation/kel_windows_file_alias.h"

#include "foundation/file_name_routines.h"

namespace vellicor::foundation {

std::string KelWindowsFileAlias::getName() const { return extractFileName(location_); }

std::string KelWindowsFileAlias::getUserName() const { return removeFileExtension(getName()); }

KelTextFile KelWindowsFileAlias::resolve() const { return KelTextFile(location_); }

} // namespace vellicor::foundation
