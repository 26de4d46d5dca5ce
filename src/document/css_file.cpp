#include "document/css_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "document/html_routines.h"
#include "foundation/kel_error_handler.h"

namespace vellicor::document {

namespace {

// UTF-32's little-endian mark begins as UTF-16's does.
bool holdsUtf32ByteOrderMark(std::string_view text)
{
    return text.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
           text.starts_with(std::string_view("\0\0\xFE\xFF", 4));
}

bool holdsUtf16ByteOrderMark(std::string_view text)
{
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

// The ASCII characters of text in UTF-16 of that byte order, each other character as a byte that
// is none of them: enough to tell a page by how it begins. Its first megabyte is looked at.
std::string asciiOfUtf16(std::string_view bytes, bool bigEndian)
{
    constexpr std::size_t kLookedAt = std::size_t(1) << 20;
    bytes = bytes.substr(0, std::min(bytes.size(), kLookedAt));
    std::string ascii;
    ascii.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        ascii.push_back(high == 0 && low < 0x80 ? static_cast<char>(low) : '\x80');
    }
    return ascii;
}

// Whether the bytes are an HTML document in UTF-16: after its byte order mark, or, without one,
// in either byte order, where a page's ASCII would show as NUL bytes beside its characters.
bool isUtf16Page(std::string_view bytes)
{
    if (holdsUtf16ByteOrderMark(bytes))
        return stringIsHtmlFile(asciiOfUtf16(bytes.substr(2), bytes.starts_with("\xFE\xFF")));
    return stringIsHtmlFile(asciiOfUtf16(bytes, false)) || stringIsHtmlFile(asciiOfUtf16(bytes, true));
}

} // namespace

std::size_t largestTextFile()
{
    // Far beyond any style sheet or web page a person edits (the largest frameworks' are a few
    // megabytes); a file larger than this is a mistake (a disk image, a log). Read, its statements
    // take four to seven times its size in memory, and saving prints it once more: a file of this
    // size made of a framework's rules takes 2.1 GB to open and 2.6 GB while it is saved, which a
    // desktop of 8 GB still has room for.
    return std::size_t(256) << 20;
}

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
    // A huge file is never taken into memory, nor more of one that grows while it is read.
    auto text = file.readAll(largestTextFile());
    if (!text) {
        foundation::setLastError(file.getLastErrorNumber());
        return std::nullopt;
    }
    if (holdsUtf32ByteOrderMark(*text)) {
        foundation::setLastError("File Is UTF-32");
        return std::nullopt;
    }
    if (holdsUtf16ByteOrderMark(*text)) {
        foundation::setLastError(isUtf16Page(*text) ? "File Is UTF-16 Page" : "File Is UTF-16");
        return std::nullopt;
    }
    if (std::memchr(text->data(), '\0', text->size()) != nullptr) {
        foundation::setLastError(isUtf16Page(*text) ? "File Is UTF-16 Page" : "File Is Binary");
        return std::nullopt;
    }
    return text;
}

bool writeTextData(foundation::KelTextFile& file, std::string_view text)
{
    // Saving can make a file larger than it was read (shorthands taken apart, line ends): what the
    // program writes, it must open again.
    if (text.size() > largestTextFile()) {
        foundation::setLastError("File Would Be Too Large");
        return false;
    }
    if (file.writeAll(text))
        return true;
    foundation::setLastError(file.getLastErrorNumber());
    return false;
}

} // namespace vellicor::document
