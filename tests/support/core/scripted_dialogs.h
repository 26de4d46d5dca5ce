#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_dialogs.h"

namespace vellicor::test {

// The open and save dialogs, answered by the test instead of a person. While it lives it is the
// installed port. Each dialog takes the next of `chosen` (nothing, as a cancelled dialog, once
// they are used up, or a file the save dialog's check refuses) and notes what it offered.
class ScriptedDialogs : public foundation::FileDialogsPort {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::optional<std::string> chooseFileToOpen(const std::vector<foundation::FileFilter>& filters) override;
    std::optional<std::string> chooseFileToSave(const std::vector<foundation::FileFilter>& filters,
                                                std::string_view defaultName,
                                                const foundation::SaveCheck& check) override;

    std::deque<std::optional<std::string>> chosen;
    std::vector<foundation::FileFilter> offered; // by the last dialog
    std::string proposed; // by the last save dialog
    int asked = 0;

private:
    std::optional<std::string> next();
};

} // namespace vellicor::test
