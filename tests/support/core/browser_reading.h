#pragma once

#include <string>
#include <string_view>

namespace vellicor::test {

// What a browser shows of a style sheet's or a page's bytes, worked out apart from the program:
// the encoding is UTF-8 after a byte order mark; else the one that an @charset rule written
// exactly '@charset "NAME";' at the first byte names; else, in a page, the first charset= that
// names an encoding the C library knows (x-user-defined reads as windows-1252); else `fallback`.
// A name of UTF-16 reads as UTF-8, as a browser reads bytes. The C library's iconv decodes the
// bytes, a byte that is no character of the encoding shown as U+FFFD; the names of Shift_JIS, Big5,
// GBK and EUC-KR take the converters of the characters that browsers read them as (Windows'
// Shift_JIS, whose 0x5C is a backslash, Big5 with the Hong Kong characters, gb18030, Windows'
// EUC-KR).
struct BrowserReading {
    // In lower case; "utf-8" for UTF-8 by any of its names.
    std::string encoding;
    // In UTF-8.
    std::string text;
};
BrowserReading readAsBrowser(std::string_view bytes, std::string_view fallback = "UTF-8");

// UTF-8 text in the encoding that the C library's iconv names `converter` ("CP932"); the test
// fails where it holds a character the encoding lacks.
std::string inEncoding(std::string_view text, const char* converter);

} // namespace vellicor::test
