/*
 * Takes path texts apart by searching for separators and, for relative paths, by comparing their
 * parts from the left.
 */
#include "foundation/file_name_routines.h"

#include <algorithm>

#include "foundation/list_routines.h"

namespace vellicor::foundation {

std::string extractFileName(std::string_view path)
{
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string removeFileExtension(std::string_view name)
{
    auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string getRelativePath(std::string_view from, std::string_view to)
{
    const auto a = stringToList(from, "/");
    const auto b = stringToList(to, "/");
    std::size_t common = 0;
    while (common < std::min(a.size(), b.size()) && a[common] == b[common])
        ++common;
    std::string out;
    // Counts the parts of `from` after the shared start, including its file name, which needs no
    // "../"; hence the loop starts at 1. From "/a/b/x.css" to "/a/c/y.png", up is 2, giving
    // "../c/y.png".
    const std::size_t up = a.size() - common;
    for (std::size_t i = 1; i < up; ++i)
        out += "../";
    out += listToString(std::vector<std::string>(b.begin() + static_cast<std::ptrdiff_t>(common), b.end()), "/");
    return out;
}

} // namespace vellicor::foundation
