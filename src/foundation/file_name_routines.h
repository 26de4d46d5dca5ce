#pragma once

#include <string>
#include <string_view>

// Path texts, split at "/". None of these touches the disk.
namespace vellicor::foundation {

// The text after the last "/": the whole text when it holds none, the empty text for a path that
// ends with "/".
std::string extractFileName(std::string_view path);
// The text before the last "." of the whole text (even a "." in a folder's name); the whole text
// when it holds none.
std::string removeFileExtension(std::string_view name);
// The relative URL from the file at `from` (the file that will hold the reference) to the file at
// `to`, with "/" between its parts. Names compare exactly.
std::string getRelativePath(std::string_view from, std::string_view to);

} // namespace vellicor::foundation
