#include "support/core/browser_reading.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <gtest/gtest.h>
#include <iconv.h>
#include <utility>

namespace vellicor::test {

namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool known(const std::string& encoding)
{
    const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_close(converter);
    return true;
}

std::string declared(std::string_view bytes)
{
    constexpr std::string_view opening = "@charset \"";
    if (bytes.starts_with(opening)) {
        const auto close = bytes.find("\";", opening.size());
        if (close != std::string_view::npos &&
            bytes.substr(opening.size(), close - opening.size()).find_first_of("\";") == std::string_view::npos)
            return std::string(bytes.substr(opening.size(), close - opening.size()));
        return {};
    }
    const std::string page = lower(bytes);
    if (page.find("<html") == std::string::npos)
        return {};
    for (auto at = page.find("charset="); at != std::string::npos; at = page.find("charset=", at + 1)) {
        std::size_t start = at + 8;
        if (start < page.size() && (page[start] == '"' || page[start] == '\''))
            ++start;
        const auto end = page.find_first_of("\"'>; \t\r\n", start);
        const std::string name = page.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A page said to be x-user-defined is read as windows-1252.
        if (name == "x-user-defined")
            return "windows-1252";
        if (known(name))
            return name;
    }
    return {};
}

// The converter of the characters that browsers read an encoding's bytes as, by its lower-case name.
std::string converterOf(const std::string& encoding)
{
    static const std::pair<const char*, const char*> browsers[] = {
        {"shift_jis", "CP932"}, {"sjis", "CP932"},           {"ms_kanji", "CP932"}, {"windows-31j", "CP932"},
        {"big5", "BIG5-HKSCS"}, {"gbk", "GB18030"},          {"gb2312", "GB18030"}, {"euc-kr", "CP949"},
        {"korean", "CP949"},    {"ks_c_5601-1987", "CP949"},
    };
    for (const auto& [name, converter] : browsers) {
        if (encoding == name)
            return converter;
    }
    return encoding;
}

std::string decode(std::string_view bytes, const std::string& encoding)
{
    const iconv_t converter = iconv_open("UTF-8", converterOf(encoding).c_str());
    std::string out;
    char buffer[256];
    auto* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD";
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return out;
}

} // namespace

std::string inEncoding(std::string_view text, const char* converter)
{
    const iconv_t handle = iconv_open(converter, "UTF-8");
    std::string out(text.size() * 4 + 16, '\0');
    auto* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    const bool converted = handle != reinterpret_cast<iconv_t>(-1) &&
                           iconv(handle, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1) &&
                           iconv(handle, nullptr, nullptr, &to, &toLeft) != static_cast<std::size_t>(-1);
    if (handle != reinterpret_cast<iconv_t>(-1))
        iconv_close(handle);
    EXPECT_TRUE(converted) << converter << ": " << text;
    out.resize(out.size() - toLeft);
    return out;
}

BrowserReading readAsBrowser(std::string_view bytes, std::string_view fallback)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    std::string encoding;
    if (bytes.starts_with(mark)) {
        encoding = "utf-8";
        bytes.remove_prefix(mark.size());
    } else {
        encoding = declared(bytes);
        if (encoding.empty() || !known(encoding))
            encoding = fallback;
        encoding = lower(encoding);
        if (encoding == "utf8" || encoding.starts_with("utf-16"))
            encoding = "utf-8";
    }
    return {encoding, decode(bytes, encoding)};
}

} // namespace vellicor::test
