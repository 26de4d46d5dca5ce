#pragma once

#include <chrono>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/file_dialogs.h"
#include "foundation/kel_error_handler.h"

namespace vellicor::foundation {

// A text file named by its full path, read and written whole. It never reports a failure itself:
// a failing operation keeps why in getLastErrorNumber() (the system's error number, or the message
// key of a reason of its own) and fails, and the caller hands that to the error holder. It holds
// no open handle between operations.
class KelTextFile {
public:
    using Filter = FileFilter; // description, patterns ("*.css;*.htm")

    KelTextFile() = default;
    explicit KelTextFile(std::string fileSpecification) : fileSpecification_(std::move(fileSpecification)) { }

    const std::string& getFileSpecification() const { return fileSpecification_; }
    void setFileSpecification(std::string path) { fileSpecification_ = std::move(path); }
    // The file's name with its extension.
    std::string getName() const;

    bool fileExists() const;
    // The file's whole contents, byte for byte. Only an ordinary file is read: a pipe or a device
    // would give no end, or keep the reader waiting for one ("File Is Not Regular"). A file of more
    // than `largest` bytes is refused ("File Too Large"), and so is one that grows past them while
    // it is read, which is read no further.
    std::optional<std::string> readAll(std::size_t largest = std::numeric_limits<std::size_t>::max());
    // Replaces the file's contents. The text goes to a new file beside it that then takes the
    // file's place, with the file's permissions, owner and group where they can be kept, so a
    // failure (a full disk) leaves the old contents whole. A file with other hard links is written
    // in place once the new file is complete, so that the links stay one file; while it is, the
    // new file is kept beside it under a name findKeptCopy() knows, and stays there when the
    // writing is cut off, or when the file read back does not hold the text ("File Changed While
    // Saved"), as when another program changed it meanwhile. A link is followed to the file it
    // names and stays a link.
    // Refuses, writing nothing, what the user may not want replaced by an ordinary file: a file
    // without write permission ("File Is Read-Only"), a pipe or a device ("File Is Not Regular"),
    // a link that names no file ("Link Leads Nowhere") or leads back to itself ("Link Loops");
    // and a file in a folder that does not exist ("Folder Not Found"). A folder in which the new
    // file cannot be made gives "Folder Is Not Writable", and getLastFolder() names it.
    bool writeAll(std::string_view text);
    // The folder the last write made its new file in, or tried to: that of the file a link names.
    const std::string& getLastFolder() const { return lastFolder_; }
    // The newest whole text that a save writing this file in place kept beside it and could not
    // give the file, because it was ended part way: only this user's ordinary files count.
    std::optional<std::string> findKeptCopy() const;
    // Whether the file was changed after the save that kept `copy` (found by findKeptCopy()) was
    // cut off: saved again, by this program or another, so that it holds a text newer than the
    // copy's. The cut-off writing itself is no change since.
    bool changedSinceKept(const std::string& copy) const;
    // Where setKeptCopyAside() puts a kept copy: beside the file, under a name that the user sees
    // ("site.kept-Ab12Cd.css" for "site.css") and that is not offered again.
    static std::string getKeptCopyAside(const std::string& copy);
    // Moves the kept copy there, replacing nothing. False, the copy staying where it was, when it
    // cannot.
    static bool setKeptCopyAside(const std::string& copy);
    // When the file's contents last changed; nothing when there is no such file.
    std::optional<std::chrono::system_clock::time_point> getModificationTime() const;
    bool deleteFile();

    // The system's error number of the last failure; 0 when there was none, or when the file gave
    // a reason of its own.
    int getLastError() const
    {
        const int* number = std::get_if<int>(&lastError_);
        return number ? *number : 0;
    }
    // Why the last operation failed: the system's error number, or the message key of a reason of
    // the file's own; 0 when it did not.
    const ErrorNumber& getLastErrorNumber() const { return lastError_; }
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The open dialog, offering every filter of every group in order: the chosen path becomes the
    // file specification. Fails, changing nothing, when the user cancels.
    bool getFile(const std::vector<std::vector<Filter>>& filterGroups);
    // The save dialog with the file's own filters, proposing `defaultName` in the file's own
    // folder (for a file not yet named, where the dialogs opened last): the chosen path becomes
    // the file specification. Fails, changing nothing, when the user cancels, or when `check`
    // refuses the file chosen (see FileDialogsPort::chooseFileToSave), its reason in the error
    // holder.
    bool putFile(std::string_view defaultName, const SaveCheck& check = {});

    const std::vector<Filter>& getFilters() const { return filters_; }
    void setFilters(std::vector<Filter> filters) { filters_ = std::move(filters); }

    // For tests of a read or a save that something befalls part way: called at each named step of
    // readAll() ("reading", once the size is known) and of writeAll() ("new text written", "new
    // text kept", "writing in place", "written in place"), where a test may end the process as a
    // kill would, or have another process change the file. None in the program.
    using StepHook = void (*)(std::string_view step);
    static void setStepHook(StepHook hook);

private:
    bool fail(int error);
    bool fail(const char* reasonKey);
    // Writes the text into the file at `target` itself; the file as it was when that fails.
    // Removes `keptCopy`, the new text's whole copy, once the file holds one of the texts whole.
    bool writeInPlace(const std::string& target, std::string_view text, const std::string& keptCopy);

    std::string fileSpecification_;
    std::string lastFolder_;
    bool readOnly_ = false;
    ErrorNumber lastError_ = 0;
    std::vector<Filter> filters_{{"Text Files", "*.TXT;*.DOC;*.BAK"}, {"All Files", "*.*"}};
};

} // namespace vellicor::foundation
