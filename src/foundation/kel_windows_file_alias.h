#pragma once

#include <string>

#include "foundation/kel_text_file.h"

namespace vellicor::foundation {

// A lasting reference to a file that is not open (a recent document, a preview document): simply
// the file's full path, turned into a file only when the file is needed.
class KelWindowsFileAlias {
public:
    KelWindowsFileAlias() = default;
    explicit KelWindowsFileAlias(std::string location) : location_(std::move(location)) { }

    const std::string& getLocation() const { return location_; }
    // Stored as given: no check, no normalisation.
    void setLocation(std::string path) { location_ = std::move(path); }
    // The file name with its extension.
    std::string getName() const;
    // The name shown to the user: the file name without its last extension.
    std::string getUserName() const;
    // A file for the path; it does not look at the disk, so a missing file shows only when used.
    KelTextFile resolve() const;

    bool operator==(const KelWindowsFileAlias&) const = default;

private:
    std::string location_;
};

} // namespace vellicor::foundation
