#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "document/file_form.h"
#include "model/syntax/css_text_scanner.h"

using namespace vellicor::document;
namespace syntax = vellicor::syntax;

namespace {

TEST(FileForm, EveryByteOfWindows1252ComesBackFromItsCharacter)
{
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const std::string text = decodeText(bytes, TextEncoding::windows1252);
    EXPECT_TRUE(isUtf8(text));
    // The euro sign, a byte that windows-1252 leaves undefined, and a letter of Latin-1.
    EXPECT_NE(text.find("\xE2\x82\xAC"), std::string::npos);
    EXPECT_NE(text.find("\xC2\x81"), std::string::npos);
    EXPECT_NE(text.find("\xC3\xA9"), std::string::npos);
    char32_t unwritable = 0;
    // In a comment, where nothing is escaped, and outside one.
    EXPECT_EQ(encodeStyleSheetText("/*" + text + "*/", TextEncoding::windows1252, unwritable), "/*" + bytes + "*/");
    EXPECT_EQ(encodeStyleSheetText("a" + text.substr(text.find('\x7F')), TextEncoding::windows1252, unwritable),
              "a" + bytes.substr(bytes.find('\x7F')));
}

TEST(FileForm, ACharacterTheEncodingLacksIsEscapedWhereCssTakesAnEscape)
{
    const std::string arrow = "\xE2\x86\x92"; // U+2192
    struct Case {
        std::string text;
        std::optional<std::string> written; // in windows-1252; nothing when a comment holds it
    };
    const Case cases[] = {
        {"p:before {content: \"\xC3\xA9 " + arrow + " \"}", "p:before {content: \"\xE9 \\2192  \"}"},
        // In a name, before a hex digit and before white space, the escape's blank ends it alone.
        {".a" + arrow + "b, ." + arrow + "1, ." + arrow + " em {}", ".a\\2192 b, .\\2192 1, .\\2192  em {}"},
        {"a {background: url(" + arrow + ".png)}", "a {background: url(\\2192 .png)}"},
        // An escape of the character itself becomes the escape of its code; an escaped backslash
        // before it escapes nothing more.
        {"\"\\" + arrow + "\" \"\\\\" + arrow + "\" \"\\\xC3\xA9\"", "\"\\2192 \" \"\\\\\\2192 \" \"\\\xE9\""},
        {"\"\xF0\x9F\x98\x80\"", "\"\\1f600 \""},
        // "/*" in a string or a url opens no comment.
        {"\"/* " + arrow + " */\" url(a/*" + arrow + ")", "\"/* \\2192  */\" url(a/*\\2192 )"},
        {"/* \xC3\xA9 */ " + arrow, "/* \xE9 */ \\2192 "},
        {"/* " + arrow + " */", std::nullopt},
        {"p {} /* " + arrow, std::nullopt},
        // A byte order mark stays the file's first bytes; a byte that is no UTF-8 stays as it is.
        {"\xEF\xBB\xBF\xC3\xA9", "\xEF\xBB\xBF\xE9"},
        {"\"\xFF\"", "\"\xFF\""},
    };
    for (const Case& c : cases) {
        char32_t unwritable = 0;
        const auto written = encodeStyleSheetText(c.text, TextEncoding::windows1252, unwritable);
        EXPECT_EQ(written, c.written) << c.text;
        EXPECT_EQ(unwritable, written ? 0 : 0x2192) << c.text;
        // Read back, a string of characters says what it said.
        if (written && c.text.starts_with('"') && isUtf8(c.text)) {
            EXPECT_EQ(syntax::stringValue(decodeText(*written, TextEncoding::windows1252)), syntax::stringValue(c.text))
                << c.text;
        }
        // UTF-8 holds every character.
        EXPECT_EQ(encodeStyleSheetText(c.text, TextEncoding::utf8, unwritable), c.text);
    }
    EXPECT_EQ(characterName(0x2192), arrow + " (U+2192)");
}

TEST(FileForm, EveryLineEndIsWrittenAsTheOneAsked)
{
    const std::string text = "a\r\n\r\nb\n\nc\r\rd\n\re\r";
    EXPECT_EQ(withLineEnds(text, "\n"), "a\n\nb\n\nc\n\nd\n\ne\n");
    EXPECT_EQ(withLineEnds(text, "\r"), "a\r\rb\r\rc\r\rd\r\re\r");
    EXPECT_EQ(withLineEnds(text, "\r\n"), "a\r\n\r\nb\r\n\r\nc\r\n\r\nd\r\n\r\ne\r\n");
    char32_t unwritable = 0;
    EXPECT_EQ(fileText([&] { return text; }, {TextEncoding::utf8, "\n"}, unwritable), withLineEnds(text, "\n"));
}

TEST(FileForm, TheFormIsTheOneABrowserReadsTheBytesIn)
{
    struct Case {
        std::string bytes;
        TextEncoding encoding;
        std::string_view lineEnd;
    };
    const Case cases[] = {
        {"p {}\n", TextEncoding::utf8, "\n"},
        {"p {content: \"\xC3\xA9\"}\r\nq {}\n", TextEncoding::utf8, "\r\n"},
        {"p {content: \"\xE9\"}\rq {}\r\n", TextEncoding::windows1252, "\r"},
        {"p {}", TextEncoding::utf8, "\n"},
        // The first line end alone counts, wherever the other byte stands.
        {"p {}\nq {}\r\n", TextEncoding::utf8, "\n"},
        {"p {}\r", TextEncoding::utf8, "\r"},
        // A leading @charset rule that names windows-1252 by one of its names, unless a byte order
        // mark says UTF-8; one that says UTF-8 cannot make bytes that are not UTF-8 so.
        {"@charset \"ISO-8859-1\";\np {}", TextEncoding::windows1252, "\n"},
        {"@charset \"windows-1252\"; p {content: \"\xC3\xA9\"}", TextEncoding::windows1252, "\n"},
        {"\xEF\xBB\xBF@charset \"iso-8859-1\"; p {}", TextEncoding::utf8, "\n"},
        {"@charset \"utf-8\"; p {content: \"\xE9\"}", TextEncoding::windows1252, "\n"},
        {"@charset \"iso-8859-2\"; p {}", TextEncoding::utf8, "\n"},
        {"/* @charset \"latin1\"; */ p {}", TextEncoding::utf8, "\n"},
        // An HTML document's meta charset, in either form.
        {"<html><head><meta charset=\"windows-1252\"><title>x</title></head></html>", TextEncoding::windows1252, "\n"},
        {"<HTML>\r\n<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">",
         TextEncoding::windows1252, "\r\n"},
        {"<html><head><meta charset=utf-8><title>\xC3\xA9</title>", TextEncoding::utf8, "\n"},
        {"<html><head><title>\xE9</title>", TextEncoding::windows1252, "\n"},
        // In a style sheet a meta element is nothing.
        {"/* <meta charset=\"latin1\"> */ p {}", TextEncoding::utf8, "\n"},
    };
    for (const Case& c : cases) {
        const FileForm form = readFileForm(c.bytes);
        EXPECT_EQ(form.encoding, c.encoding) << c.bytes;
        EXPECT_EQ(form.lineEnd, c.lineEnd) << c.bytes;
    }
    EXPECT_EQ(pageEncoding("<html><head><meta charset=\"latin1\">"), TextEncoding::windows1252);
}

} // namespace
