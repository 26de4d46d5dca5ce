/*
 * Holds the installed dialogs port and the folder shared by the dialogs, and lends that folder to
 * a style sheet's own for one dialog.
 */
#include "foundation/file_dialogs.h"

#include <filesystem>

namespace vellicor::foundation {

namespace {
FileDialogsPort* currentPort = nullptr;
std::string dialogsFolder;
} // namespace

void setFileDialogsPort(FileDialogsPort* port) { currentPort = port; }
FileDialogsPort* getFileDialogsPort() { return currentPort; }

const std::string& getFileDialogsFolder() { return dialogsFolder; }
void setFileDialogsFolder(std::string folder) { dialogsFolder = std::move(folder); }

std::optional<std::string> chooseFileBesideStyleSheet(const std::optional<std::string>& sheet,
                                                      const std::vector<FileFilter>& filters)
{
    FileDialogsPort* dialogs = getFileDialogsPort();
    if (!dialogs)
        return std::nullopt;
    // A copy, because dialogsFolder is overwritten before the dialog runs and a cancel has to
    // bring the old text back. For "/site/css/main.css" the dialog gets "/site/css"; a bare
    // "main.css" has no parent, so the folder stays.
    const std::string usersFolder = dialogsFolder;
    if (sheet && !sheet->empty()) {
        std::string sheetFolder = std::filesystem::path(*sheet).parent_path().string();
        if (!sheetFolder.empty())
            dialogsFolder = std::move(sheetFolder);
    }
    std::optional<std::string> chosen = dialogs->chooseFileToOpen(filters);
    if (!chosen)
        dialogsFolder = usersFolder;
    return chosen;
}

} // namespace vellicor::foundation
