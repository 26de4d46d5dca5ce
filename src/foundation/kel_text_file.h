#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/file_dialogs.h"

namespace vellicor::foundation {

// A text file named by its full path, read and written whole. It never reports a failure itself:
// a failing operation keeps the system's error number in getLastError() and fails, and the caller
// hands the number to the error holder. It holds no open handle between operations.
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
    // The file's whole contents, byte for byte.
    std::optional<std::string> readAll();
    // Replaces the file's contents. The text goes to a new file beside it that then takes the
    // file's place, so a failure (a full disk) leaves the old contents whole.
    bool writeAll(std::string_view text);
    bool deleteFile();

    int getLastError() const { return lastError_; }
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The open dialog, offering every filter of every group in order: the chosen path becomes the
    // file specification. Fails, changing nothing, when the user cancels.
    bool getFile(const std::vector<std::vector<Filter>>& filterGroups);
    // The save dialog with the file's own filters, proposing `defaultName`: the chosen path
    // becomes the file specification. Fails, changing nothing, when the user cancels.
    bool putFile(std::string_view defaultName);

    const std::vector<Filter>& getFilters() const { return filters_; }
    void setFilters(std::vector<Filter> filters) { filters_ = std::move(filters); }

private:
    bool fail(int error);

    std::string fileSpecification_;
    bool readOnly_ = false;
    int lastError_ = 0;
    std::vector<Filter> filters_{{"Text Files", "*.TXT;*.DOC;*.BAK"}, {"All Files", "*.*"}};
};

} // namespace vellicor::foundation
