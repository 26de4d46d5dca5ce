#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The open and save dialogs, as the core asks for them (through KelTextFile::getFile and
// putFile). The window layer installs the port that shows them; without one every dialog counts
// as cancelled.
namespace vellicor::foundation {

// A file-type choice of a dialog: a description and its patterns ("*.HTML;*.HTM", "*.*").
using FileFilter = std::pair<std::string, std::string>;

// Whether the file at a path chosen in a save dialog may be saved into; one that may not leaves its
// reason in the error holder.
using SaveCheck = std::function<bool(const std::string& path)>;

class FileDialogsPort {
public:
    virtual ~FileDialogsPort() = default;
    // Asks for a file to open, offering the filters in order with the first selected; the chosen
    // path, or nothing when the user cancelled. While the dialog is up the desktop is modal and
    // the floating windows are hidden; both are as before once it has gone.
    virtual std::optional<std::string> chooseFileToOpen(const std::vector<FileFilter>& filters) = 0;
    // Asks for a file to save under, proposing `defaultName`: a name, in the folder the dialogs
    // opened last, or a path, in its own folder. The first filter's extension is added to a name
    // typed without one. A file that `check` (when given) refuses as it is chosen, before the dialog
    // asks whether to replace the file that has its name, ends the dialog as cancelled.
    virtual std::optional<std::string> chooseFileToSave(const std::vector<FileFilter>& filters,
                                                        std::string_view defaultName, const SaveCheck& check) = 0;
};

// Installs the port; nullptr takes it away again.
void setFileDialogsPort(FileDialogsPort* port);
FileDialogsPort* getFileDialogsPort();

// The folder the dialogs open in: the folder of the last file chosen, or the one the preferences
// brought back from the last run. The empty text leaves the choice to the dialog. The process's
// working folder is never changed for it.
const std::string& getFileDialogsFolder();
void setFileDialogsFolder(std::string folder);

// Asks for a file that an address in the style sheet at `sheet` will name: the dialog opens in the
// sheet's folder, where such a file most likely is, or where the dialogs were last for a sheet not
// saved yet. A cancelled dialog leaves the folder of the user's other dialogs where it was.
std::optional<std::string> chooseFileBesideStyleSheet(const std::optional<std::string>& sheet,
                                                      const std::vector<FileFilter>& filters);

} // namespace vellicor::foundation
