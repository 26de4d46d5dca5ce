#include "support/core/scripted_dialogs.h"

namespace vellicor::test {

ScriptedDialogs::ScriptedDialogs() { foundation::setFileDialogsPort(this); }

ScriptedDialogs::~ScriptedDialogs() { foundation::setFileDialogsPort(nullptr); }

std::optional<std::string> ScriptedDialogs::chooseFileToOpen(const std::vector<foundation::FileFilter>& filters)
{
    offered = filters;
    return next();
}

std::optional<std::string> ScriptedDialogs::chooseFileToSave(const std::vector<foundation::FileFilter>& filters,
                                                             std::string_view defaultName,
                                                             const foundation::SaveCheck& check)
{
    offered = filters;
    proposed = defaultName;
    std::optional<std::string> path = next();
    if (path && check && !check(*path))
        return std::nullopt;
    return path;
}

std::optional<std::string> ScriptedDialogs::next()
{
    ++asked;
    if (chosen.empty())
        return std::nullopt;
    std::optional<std::string> path = chosen.front();
    chosen.pop_front();
    return path;
}

} // namespace vellicor::test
