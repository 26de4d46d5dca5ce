#include "document/css_file.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "foundation/kel_error_handler.h"

namespace vellicor::document {

namespace {

// Far beyond any style sheet or web page a person edits (the largest frameworks' are a few
// megabytes); a file larger than this is a mistake (a disk image, a log). Its statements would
// take several times its size in memory.
constexpr std::size_t largestTextFile = std::size_t(64) << 20;

bool holdsUtf16ByteOrderMark(std::string_view text)
{
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

} // namespace

CssFile::CssFile()
{
    setFilters({{"Style Sheets", "*.CSS"}, {"Text Files", "*.TXT;*.DOC;*.BAK"}, {"All Files", "*.*"}});
}

const std::vector<std::vector<foundation::FileFilter>>& htmlFileFilters()
{
    static const std::vector<std::vector<foundation::FileFilter>> filters{
        {{"HTML  Files", "*.HTML;*.HTM"}, {"All Files", "*.*"}}};
    return filters;
}

std::optional<std::string> getFullName(const foundation::KelTextFile& file)
{
    const std::string& specification = file.getFileSpecification();
    if (specification.empty())
        return std::nullopt;
    std::error_code error;
    const auto full = std::filesystem::absolute(specification, error);
    if (error)
        return specification;
    return full.lexically_normal().string();
}

std::optional<std::string> readTextData(foundation::KelTextFile& file)
{
    // Asked before reading, so that a huge file is never taken into memory.
    std::error_code error;
    const auto size = std::filesystem::file_size(file.getFileSpecification(), error);
    if (!error && size > largestTextFile) {
        foundation::setLastError("File Too Large");
        return std::nullopt;
    }
    auto text = file.readAll();
    if (!text) {
        foundation::setLastError(foundation::ErrorNumber(file.getLastError()));
        return std::nullopt;
    }
    if (holdsUtf16ByteOrderMark(*text)) {
        foundation::setLastError("File Is UTF-16");
        return std::nullopt;
    }
    if (std::memchr(text->data(), '\0', text->size()) != nullptr) {
        foundation::setLastError("File Is Binary");
        return std::nullopt;
    }
    return text;
}

bool writeTextData(foundation::KelTextFile& file, std::string_view text)
{
    if (file.writeAll(text))
        return true;
    foundation::setLastError(foundation::ErrorNumber(file.getLastError()));
    return false;
}

} // namespace vellicor::document
