#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kel_text_file.h"

// The style-sheet document's file, and the reading and writing that the document does on every
// file it touches (its own, and the HTML documents it embeds into or links). Each of these
// records why it failed in the error holder, as a text that reads after "because".
namespace vellicor::document {

class CssFile : public foundation::KelTextFile {
public:
    // No file yet; the save dialog offers "Style Sheets" (*.CSS) first, so a name typed without
    // an extension gets ".CSS".
    CssFile();
};

// The filters of the open dialogs that choose a style sheet or an HTML document: "HTML  Files"
// (*.HTML;*.HTM), then "All Files".
const std::vector<std::vector<foundation::FileFilter>>& htmlFileFilters();

// The file's full path; std::nullopt, recording nothing, when the file has no specification.
std::optional<std::string> getFullName(const foundation::KelTextFile& file);

// The size of the largest file the program reads, and so writes.
std::size_t largestTextFile();

// The whole of a file that holds text. Fails on what the system answers (no such file, no
// permission), and on what no style sheet or HTML document holds: NUL bytes (a picture, a program)
// or the UTF-16 or UTF-32 encoding (an HTML document in UTF-16, with or without its byte order
// mark, is told as such), and a file larger than largestTextFile(), or that grows past it while it
// is read.
std::optional<std::string> readTextData(foundation::KelTextFile& file);
// Replaces the file's contents with the text, through a new file renamed over the old one (see
// KelTextFile::writeAll for what it refuses). Refuses a text larger than largestTextFile(), which
// could not be opened again.
bool writeTextData(foundation::KelTextFile& file, std::string_view text);

} // namespace vellicor::document
