#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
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

// Every other encoding gives each byte a character of its own, which encoding writes back as that
// byte: a byte that the encoding leaves without a character, or whose characters the program does
// not read, too; a character that the bytes write otherwise than the program, as they write it.
TEST(FileForm, EveryByteOfEveryOtherEncodingComesBackFromItsCharacter)
{
    std::string bytes;
    for (int byte = 0x80; byte < 0x100; ++byte)
        bytes += static_cast<char>(byte);
    for (auto e = static_cast<int>(TextEncoding::utf8) + 1; e <= static_cast<int>(TextEncoding::xUserDefined); ++e) {
        const auto encoding = static_cast<TextEncoding>(e);
        FileForm form;
        form.encoding = encoding;
        const std::string text = decodeText(bytes, form);
        char32_t unwritable = 0;
        EXPECT_EQ(encodeStyleSheetText("/*" + text + "*/", encoding, unwritable, {}, form.multibyte.get()),
                  "/*" + bytes + "*/")
            << encodingName(encoding);
        EXPECT_EQ(encodingForLabel(encodingName(encoding)), encoding) << encodingName(encoding);
    }
}

// The characters that browsers read a byte as, by labels they know the encodings by.
TEST(FileForm, ALabelNamesTheEncodingThatBrowsersReadItsBytesIn)
{
    struct Case {
        std::string label;
        unsigned char byte;
        char32_t character;
    };
    const Case cases[] = {
        {" Latin2 ", 0xB3, 0x0142},
        {"koi8-u", 0xAE, 0x045E},
        {"windows-1255", 0xCA, 0x05BA},
        {"x-mac-cyrillic", 0xFF, 0x20AC},
        {"cp1250", 0x81, 0x0081},
        {"l9", 0xA4, 0x20AC},
        {"ascii", 0x80, 0x20AC},
        {"iso-8859-9", 0xD0, 0x011E},
        {"tis-620", 0xA1, 0x0E01},
        {"mac", 0xF0, 0xF8FF},
        {"cp866", 0xFF, 0x00A0},
        {"logical", 0xE0, 0x05D0},
        // No character: held as the byte's own.
        {"iso-8859-3", 0xA5, 0xF7A5},
        {"shift_jis", 0x93, 0xF793},
        {"x-user-defined", 0x80, 0xF780},
    };
    for (const Case& c : cases) {
        const auto encoding = encodingForLabel(c.label);
        ASSERT_TRUE(encoding) << c.label;
        EXPECT_EQ(characterOfByte(*encoding, c.byte), c.character) << c.label;
        EXPECT_EQ(byteOfCharacter(*encoding, c.character), static_cast<char>(c.byte)) << c.label;
    }
    EXPECT_EQ(encodingForLabel("utf-16"), TextEncoding::utf8);
    for (const std::string label : {"utf-7", "latin-1", "", "iso-8859-1 x"})
        EXPECT_FALSE(encodingForLabel(label)) << label;
    EXPECT_TRUE(readsCharacters(TextEncoding::koi8u));
    EXPECT_TRUE(readsCharacters(TextEncoding::gb18030));
    EXPECT_FALSE(readsCharacters(TextEncoding::xUserDefined));
    EXPECT_FALSE(byteOfCharacter(TextEncoding::eucKr, 0xE9));
}

// The bytes of an encoding of several bytes a character show the characters that browsers read
// them as, where the C library's converters read them otherwise or not at all, U+FFFD where
// browsers read no character, and are written back as they came.
TEST(FileForm, EachCharacterOfSeveralBytesReadsAsBrowsersReadIt)
{
    struct Case {
        std::string label, bytes, shown;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        // Hong Kong pairs that the converter lacks: 纇 箸 都 筑 偽 猪 ＼.
        {"big5",
         "\x9B{\x8Ei\x90m\x9DZ\xFA"
         "f\xFER\xA2@",
         "\xE7\xBA\x87\xE7\xAE\xB8\xE9\x83\xBD\xE7\xAD\x91\xE5\x81\xBD\xE7\x8C\xAA\xEF\xBC\xBC"},
        // ‧ ﹑ ¯ ～ ⊕ ⊙ ∕ ﹨ ￥ ￠ ￡, where the converter reads • 、 ‾ ∼ ♁ ☉ ／ ＼ ¥ ¢ £; 0x80.
        {"big5", "\xA1\x45\xA1\x4E\xA1\xC2\xA1\xE3\xA1\xF2\xA1\xF3\xA2\x41\xA2\x42\xA2\x44\xA2\x46\xA2\x47\x80",
         "\xE2\x80\xA7\xEF\xB9\x91\xC2\xAF\xEF\xBD\x9E\xE2\x8A\x95\xE2\x8A\x99\xE2\x88\x95\xEF\xB9\xA8\xEF\xBF\xA5"
         "\xEF\xBF\xA0\xEF\xBF\xA1" +
             fffd},
        // ～ ∥ － ￠ ￡ ￢, where the converter reads 〜 ‖ − ¢ £ ¬; NEC's ① and IBM's 纊, which it lacks;
        // bytes that begin no character, which it reads as C1 controls.
        {"euc-jp", "\xA1\xC1\xA1\xC2\xA1\xDD\xA1\xF1\xA1\xF2\xA2\xCC\xAD\xA1\xF9\xA1\x80\x8D\x90\x9F",
         "\xEF\xBD\x9E\xE2\x88\xA5\xEF\xBC\x8D\xEF\xBF\xA0\xEF\xBF\xA1\xEF\xBF\xA2\xE2\x91\xA0\xE7\xBA\x8A" + fffd +
             fffd + fffd + fffd},
        {"iso-2022-jp", "\x1B$B!A!B\x1B(B", "\xEF\xBD\x9E\xE2\x88\xA5"},
        // ～ as Windows and browsers read it, and 0x80, which the converter lacks.
        {"shift_jis", "\x81\x60\x80", "\xEF\xBD\x9E\xC2\x80"},
        // € as one byte; an ideographic space where the converter reads a private character; a
        // private character where it reads 𠂇; a vertical form in four bytes that it lacks.
        {"gbk", "\x80\xA3\xA0\xFEQ\x84\x31\x82\x36", "\xE2\x82\xAC\xE3\x80\x80\xEE\xA0\x96\xEF\xB8\x90"},
        {"gb18030", "\x80\xA3\xA0\xFEQ\x84\x31\x82\x36", "\xE2\x82\xAC\xE3\x80\x80\xEE\xA0\x96\xEF\xB8\x90"},
    };
    for (const Case& c : cases) {
        FileForm form;
        form.encoding = *encodingForLabel(c.label);
        const std::string text = decodeText(c.bytes, form);
        EXPECT_EQ(withUndefinedBytesReplaced(text, form.encoding), c.shown) << c.label;
        char32_t unwritable = 0;
        EXPECT_EQ(encodeStyleSheetText(text, form.encoding, unwritable, {}, form.multibyte.get()), c.bytes) << c.label;
    }
}

// Every unit of bytes shows what browsers read it as, wherever it stands: a character that a file
// writes in two ways is itself both times, and comes back in each of its ways; what browsers read
// as one U+FFFD shows none of its bytes as CSS (no digit of gb18030's four bytes), and converts to
// one U+FFFD. Characters of the ranges that stand for bytes held as they came are themselves.
TEST(FileForm, EveryUnitShowsWhatBrowsersReadItAsWhereverItStands)
{
    struct Case {
        std::string label, bytes, read;
        // Whether the text holds what browsers read as it stands: U+FFFD stands for bytes held as
        // they came, and so does U+FEFF at the start, where it would be taken for a byte order mark.
        bool itself = true;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const std::string jing = "\xE7\x80\x9E"; // 瀞
    const std::string not_ = "\xEF\xBF\xA2"; // ￢
    const std::string pua = "\xEF\x9C\x80\xEF\x9F\xBF"; // U+F700 U+F7FF
    const std::string planes = "\xF3\xB0\x80\x80\xF4\x8F\xBF\xBF"; // U+F0000 U+10FFFF
    const Case cases[] = {
        // The second way first, then both ways twice over.
        {"big5", "\x96\xED\x96\xEE", jing + jing},
        {"big5", "\x96\xEE\x96\xED.\x96\xED\x96\xEE", jing + jing + "." + jing + jing},
        {"big5", "\x92\x42\x92\x44", "\xE8\x94\x83\xE8\x94\x83"},
        {"big5", "\xA0\x5F\x92\xC8\x92\xC8\xA0\x5F", "\xE9\x8D\xAE\xE9\x8D\xAE\xE9\x8D\xAE\xE9\x8D\xAE"},
        {"euc-jp", "\xA2\xCC\xFC\xFB\xA2\xCC", not_ + not_ + not_},
        {"iso-2022-jp", "\x1B$B\x22\x4C\x7C\x7B\x1B(B", not_ + not_},
        {"shift_jis", "\x81\xE0\x87\x90\x81\xE0", "\xE2\x89\x92\xE2\x89\x92\xE2\x89\x92"},
        // Four bytes of no character, at either end of the first range and past the last.
        {"gb18030",
         "a\x84\x31\xA5\x30"
         "b\xE3\x32\x9A\x36"
         "c\xFE\x39\xFE\x39",
         "a" + fffd + "b" + fffd + "c" + fffd, false},
        {"gbk", "\x84\x31\xA5\x30\x84\x31\xA5\x30", fffd + fffd, false},
        {"gb18030", "\x83\x39\xCB\x39\x83\x39\xE5\x34\xD8\x38\x97\x34\xE3\x32\x9A\x35", pua + planes},
        {"gbk", "\x83\x39\xCB\x39\xE3\x32\x9A\x35", "\xEF\x9C\x80\xF4\x8F\xBF\xBF"},
        {"gb18030", "\x84\x31\x95\x33p", "\xEF\xBB\xBFp", false},
        // A byte that begins no character and a private character of the code that stands for it.
        {"gb18030", "\x96 \x83\x39\xDA\x39", fffd + " \xEF\x9E\x96", false},
        // The first two or three of four bytes where the file ends, which a browser reads as one
        // U+FFFD; before a byte that makes no four, the first alone, the bytes after it read again.
        {"gb18030", "a\x84\x31", "a" + fffd, false},
        {"gbk", "a\x84\x31\xFE", "a" + fffd, false},
        {"gb18030", "\x84\x31\xA5\x41", fffd + "1\xEE\x99\x87", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + ": " + c.bytes);
        FileForm form;
        form.encoding = *encodingForLabel(c.label);
        const std::string text = decodeText(c.bytes, form);
        if (c.itself) {
            EXPECT_EQ(text, c.read);
        }
        EXPECT_EQ(withUndefinedBytesReplaced(text, form.encoding, form.multibyte.get()), c.read);
        const auto ascii = [](const std::string& of) {
            std::string only;
            std::copy_if(of.begin(), of.end(), std::back_inserter(only), [](char b) { return b > 0; });
            return only;
        };
        EXPECT_EQ(ascii(text), ascii(c.read));
        char32_t unwritable = 0;
        EXPECT_EQ(encodeStyleSheetText(text, form.encoding, unwritable, {}, form.multibyte.get()), c.bytes);

        // After bytes ahead of it in its file, which hold a way of its first character (and a
        // blank, which no first byte takes for its second): as it came where it ends the file
        // (where U+FEFF would begin the text, none); and as a page's STYLE element, with the rest of
        // the page after it, as what it read as, U+FEFF too.
        const std::string before = c.bytes.substr(c.bytes.size() - 2) + c.bytes + " {";
        FileForm page;
        page.encoding = form.encoding;
        const std::string whole = decodeText(before + c.bytes, page);
        const std::string after = whole.substr(whole.find('{') + 1);
        if (!c.read.starts_with("\xEF\xBB\xBF")) {
            EXPECT_EQ(encodeStyleSheetText(after, form.encoding, unwritable, before, page.multibyte.get()), c.bytes);
        }
        const auto inPage = encodeStyleSheetText(after, form.encoding, unwritable, before, page.multibyte.get(), true);
        ASSERT_TRUE(inPage);
        FileForm saved;
        saved.encoding = form.encoding;
        const std::string back = decodeText(before + *inPage + "\n</style>", saved);
        EXPECT_EQ(withUndefinedBytesReplaced(back.substr(back.find('{') + 1), form.encoding, saved.multibyte.get()),
                  c.read + "\n</style>");
    }
}

// A text shown as browsers read it and edited there is saved with the bytes that were held as they
// came where the edit left the text around them as it was; where the edit takes in a U+FFFD that
// stands for them, it is the edit's. The same for a byte that an encoding of one byte a character
// leaves undefined.
TEST(FileForm, AnEditOfTheTextAsReadKeepsTheBytesHeldWhereItLeftThemAsTheyWere)
{
    struct Case {
        std::string label, bytes, edited, saved;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const std::string biao = "\xE8\xA1\xA8"; // 表, B1ED in gb18030
    const std::string held = "\x84\x31\xA5\x30";
    const Case cases[] = {
        {"gb18030", "x" + held + "y\xB1\xED", "x" + fffd + "y" + biao, "x" + held + "y\xB1\xED"},
        {"gb18030", "x" + held + "y\xB1\xED", "x" + fffd + "y" + biao + "z", "x" + held + "y\xB1\xED" + "z"},
        {"gb18030", "x" + held + "y\xB1\xED", "zx" + fffd + "y" + biao, "zx" + held + "y\xB1\xED"},
        {"gb18030", "x" + held + "y\xB1\xED", "x" + fffd + "w" + biao, "x" + held + "w\xB1\xED"},
        {"gb18030", "x" + held + "y\xB1\xED", "xy" + biao, "xy\xB1\xED"},
        {"gb18030", "x" + held + "y\xB1\xED", "xqy" + biao, "xqy\xB1\xED"},
        // U+FFFC over it, which differs from U+FFFD in its last byte only.
        {"gb18030", "x" + held + "y", "x\xEF\xBF\xBCy", "x\x84\x31\xA4\x36y"},
        // Two alike: the one taken out goes.
        {"gbk", held + held + "x", fffd + "x", held + "x"},
        {"gbk", "a" + held + "b" + held + "c", "A" + fffd + "b" + fffd + "C", "A" + held + "b" + held + "C"},
        {"windows-1253",
         "a\xAA"
         "b",
         "a" + fffd + "bc",
         "a\xAA"
         "bc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + ": " + c.edited);
        FileForm form;
        form.encoding = *encodingForLabel(c.label);
        const std::string text = decodeText(c.bytes, form);
        ASSERT_TRUE(mayHoldBytesAsTheyCame(text));
        const std::string taken = editOfTextAsRead(text, c.edited, form.encoding, form.multibyte.get());
        EXPECT_EQ(withUndefinedBytesReplaced(taken, form.encoding, form.multibyte.get()), c.edited);
        char32_t unwritable = 0;
        EXPECT_EQ(encodeStyleSheetText(taken, form.encoding, unwritable, {}, form.multibyte.get()), c.saved);
    }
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
    // In a page's STYLE element U+FEFF is no byte order mark but a character, which windows-1252
    // lacks.
    char32_t unwritable = 0;
    EXPECT_EQ(encodeStyleSheetText("\xEF\xBB\xBF\xC3\xA9", TextEncoding::windows1252, unwritable, {}, nullptr, true),
              "\\feff \xE9");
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
        // The encoding that a leading @charset rule names, written exactly as browsers obey it,
        // unless a byte order mark says UTF-8; a declaration of UTF-8 holds for bytes that are no
        // UTF-8 too. A label that browsers do not know leaves the bytes to tell.
        {"@charset \"ISO-8859-1\";\np {}", TextEncoding::windows1252, "\n"},
        {"@charset \"windows-1252\"; p {content: \"\xC3\xA9\"}", TextEncoding::windows1252, "\n"},
        {"\xEF\xBB\xBF@charset \"iso-8859-1\"; p {}", TextEncoding::utf8, "\n"},
        {"\xEF\xBB\xBFp {content: \"\xE9\"}", TextEncoding::utf8, "\n"},
        {"@charset \"utf-8\"; p {content: \"\xE9\"}", TextEncoding::utf8, "\n"},
        {"@charset \" UTF-16LE \"; p {content: \"\xE9\"}", TextEncoding::utf8, "\n"},
        {"@charset \"iso-8859-2\"; p {}", TextEncoding::iso8859_2, "\n"},
        {"@charset \"sjis\"; p {}", TextEncoding::shiftJis, "\n"},
        {"@charset \"utf-7\"; p {content: \"\xE9\"}", TextEncoding::windows1252, "\n"},
        {"@charset \"windows-1252\" ; p {}", TextEncoding::utf8, "\n"},
        {"@charset 'windows-1252'; p {}", TextEncoding::utf8, "\n"},
        {"@CHARSET \"windows-1252\"; p {}", TextEncoding::utf8, "\n"},
        {"@charset \"windows;1252\"; p {}", TextEncoding::utf8, "\n"},
        {" @charset \"windows-1252\"; p {}", TextEncoding::utf8, "\n"},
        {"@charset \" windows-1252 \";", TextEncoding::windows1252, "\n"},
        {"@charset \"" + std::string(1100, ' ') + "windows-1252\";", TextEncoding::utf8, "\n"},
        {"/* @charset \"latin1\"; */ p {}", TextEncoding::utf8, "\n"},
        // An HTML document's meta charset, in either form.
        {"<html><head><meta charset=\"windows-1252\"><title>x</title></head></html>", TextEncoding::windows1252, "\n"},
        {"<HTML>\r\n<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">",
         TextEncoding::windows1252, "\r\n"},
        {"<html><head><meta charset=utf-8><title>\xC3\xA9</title>", TextEncoding::utf8, "\n"},
        {"<html><head><title>\xE9</title>", TextEncoding::windows1252, "\n"},
        {"<html><head><meta charset=utf-8><title>\xE9</title>", TextEncoding::utf8, "\n"},
        {"<html><head><meta charset=\"x-user-defined\">", TextEncoding::windows1252, "\n"},
        {"<html><head><meta charset=\"bogus\"><meta charset=\"koi8-r\">", TextEncoding::koi8r, "\n"},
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
