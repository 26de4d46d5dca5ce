#pragma once

#include <QString>
#include <QStringList>

#include "foundation/file_dialogs.h"

namespace vellicor::platform {

// The open and save dialogs of the core's port, on Qt's file dialog owned by the main window.
// While one is up the visible floating windows are hidden and the desktop is modal; afterwards the
// windows it hid come back and the Modal? flag has the value it had before.
class QtFileDialogs : public foundation::FileDialogsPort {
public:
    std::optional<std::string> chooseFileToOpen(const std::vector<foundation::FileFilter>& filters) override;
    std::optional<std::string> chooseFileToSave(const std::vector<foundation::FileFilter>& filters,
                                                std::string_view defaultName,
                                                const foundation::SaveCheck& check) override;
};

// A filter in Qt's form: "Style Sheets (*.CSS *.css)". Patterns are separated by ";" in the data;
// each extension is offered in upper and lower case, and "*.*" means every file.
QString qtNameFilter(const foundation::FileFilter& filter);
QStringList qtNameFilters(const std::vector<foundation::FileFilter>& filters);

} // namespace vellicor::platform
