#pragma once

#include <string>

namespace vellicor::foundation {

// One preview browser: the full path of its program. The path is the browser's identity; its
// file name and its long name (the file name without its last extension) are what the user sees.
class CssWindowsProcess {
public:
    CssWindowsProcess() = default;
    explicit CssWindowsProcess(std::string path) : location_(std::move(path)) { }

    void initialise(std::string path) { location_ = std::move(path); }
    const std::string& getLocation() const { return location_; }
    // The part after the last "/": "my.viewer" for "/opt/Web Tools/my.viewer".
    std::string getName() const;
    // The name without its last extension: "my" for "my.viewer", "browse" for "browse".
    std::string getLongName() const;

    bool operator==(const CssWindowsProcess&) const = default;

private:
    std::string location_;
};

} // namespace vellicor::foundation
