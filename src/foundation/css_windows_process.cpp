/*
 * Works out a browser's displayed names from its path at each call, so they follow initialise().
 */
#include "foundation/css_windows_process.h"

#include "foundation/file_name_routines.h"

namespace vellicor::foundation {

std::string CssWindowsProcess::getName() const { return extractFileName(location_); }

std::string CssWindowsProcess::getLongName() const { return removeFileExtension(getName()); }

} // namespace vellicor::foundation
