#include "document/file_form.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "document/html_routines.h"
#include "document/html_tags.h"
#include "document/multibyte_text.h"
#include "document/style_sheet_header.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"

namespace vellicor::document {

namespace {

constexpr auto npos = std::string_view::npos;

// The encoding that an HTML document's meta charset names, as a browser reads the page in it: a
// page said to be x-user-defined is read as windows-1252.
std::optional<TextEncoding> pageEncodingDeclared(std::string_view html)
{
    const auto declared = encodingForLabel(metaCharset(html));
    return declared == TextEncoding::xUserDefined ? TextEncoding::windows1252 : declared;
}

// The encoding that the bytes say they are in, as a browser takes it. A byte order mark says UTF-8,
// whatever the text declares or holds; so does a declaration of UTF-8, which a byte that is no
// UTF-8 does not overrule.
std::optional<TextEncoding> declaredEncoding(std::string_view bytes, bool html)
{
    if (bytes.starts_with(byteOrderMark()))
        return TextEncoding::utf8;
    return html ? pageEncodingDeclared(bytes) : charsetRuleEncoding(bytes);
}

// Bytes that declare nothing are UTF-8 where they are, else windows-1252.
TextEncoding undeclaredEncoding(std::string_view bytes)
{
    return isUtf8(bytes) ? TextEncoding::utf8 : TextEncoding::windows1252;
}

std::string_view firstLineEnd(std::string_view bytes)
{
    // Each byte looked for alone, which the library does many bytes at a time: a minified style
    // sheet may hold its first line end only at its end.
    const auto lf = bytes.find('\n');
    const auto cr = bytes.substr(0, lf).find('\r');
    if (cr == npos)
        return "\n";
    return cr + 1 == lf ? "\r\n" : "\r";
}

// Writes each line end of the text (CR LF, LF or a lone CR) as `lineEnd`, a CR or an LF, in the
// text's own room: saving passes every byte of a style sheet here. Only the other byte changes:
// beside its partner in CR LF it goes, and alone it becomes the line end; it is looked for alone,
// which the library does far faster than for either of two.
void toLineEnd(std::string& text, char lineEnd)
{
    const char other = lineEnd == '\n' ? '\r' : '\n';
    char* data = text.data();
    const std::size_t size = text.size();
    // What goes before `to` is written; from `from` on the text is as it was.
    std::size_t to = 0;
    std::size_t from = 0;
    for (const void* found; (found = std::memchr(data + from, other, size - from)) != nullptr;) {
        const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        const bool paired = other == '\r' ? at + 1 < size && data[at + 1] == '\n' : at > from && data[at - 1] == '\r';
        std::memmove(data + to, data + from, at - from);
        to += at - from;
        if (!paired)
            data[to++] = lineEnd;
        from = at + 1;
    }
    std::memmove(data + to, data + from, size - from);
    text.resize(to + size - from);
}

// The writer of the encodings of one byte a character, and of those the program does not read,
// whose bytes from 0x80 up stand for themselves.
class ByteWriter final : public TextWriter {
public:
    explicit ByteWriter(TextEncoding encoding) : encoding_(encoding) { }

    std::size_t append(std::string& out, std::string_view text, std::size_t at) override
    {
        for (std::size_t i = at;;) {
            const std::size_t ascii = nextNonAscii(text, i);
            out.append(text.substr(i, ascii - i));
            if (ascii == text.size())
                return ascii;
            const Utf8Character character = utf8CharacterAt(text, ascii);
            const auto byte = character.length == 0 ? std::nullopt : byteOfCharacter(encoding_, character.code);
            if (!byte)
                return ascii;
            out += *byte;
            i = ascii + character.length;
        }
    }
    void appendAscii(std::string& out, std::string_view ascii) override { out += ascii; }
    void appendStray(std::string& out, char byte) override { out += byte; }
    void finish(std::string& /*out*/) override { }

private:
    TextEncoding encoding_;
};

std::unique_ptr<TextWriter> writerFor(TextEncoding encoding, std::string_view before, const MultibyteForm* multibyte,
                                      bool endsFile)
{
    if (isMultibyte(encoding))
        return multibyteWriter(encoding, before, multibyte, endsFile);
    return std::make_unique<ByteWriter>(encoding);
}

// Appends the text of a comment, or what surrounds comments, in an encoding other than UTF-8.
// Outside comments a character the encoding lacks becomes an escape, and so does one that a
// backslash escapes already ('\→'); in a comment it makes the text unwritable.
bool appendEncoded(std::string& out, std::string_view text, TextWriter& writer, bool comment, char32_t& unwritable)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t stop = writer.append(out, text, i);
        if (stop == text.size())
            break;
        const Utf8Character character = utf8CharacterAt(text, stop);
        if (character.length == 0) {
            writer.appendStray(out, text[stop]);
            i = stop + 1;
            continue;
        }
        if (comment) {
            unwritable = character.code;
            return false;
        }
        // A backslash just before the character escapes it: the escape of its code takes the place
        // of both.
        if (stop > i && text[stop - 1] == '\\' && syntax::endsWithLoneBackslash(text.substr(0, stop)) &&
            out.ends_with('\\'))
            out.pop_back();
        writer.appendAscii(out, syntax::escapeOf(character.code));
        i = stop + character.length;
    }
    return true;
}

} // namespace

bool isUtf8(std::string_view bytes)
{
    for (std::size_t i = nextNonAscii(bytes, 0); i < bytes.size(); i = nextNonAscii(bytes, i)) {
        const std::size_t length = utf8CharacterAt(bytes, i).length;
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string_view metaCharset(std::string_view html)
{
    for (HtmlTokens tokens(html); tokens.next();) {
        const HtmlToken& tag = tokens.token();
        if (tag.kind != HtmlToken::Kind::StartTag || !tag.isNamed("meta"))
            continue;
        // A name that browsers do not know leaves them looking for another.
        if (const std::string_view charset = tag.attribute("charset"); !charset.empty()) {
            if (encodingForLabel(charset))
                return charset;
            continue;
        }
        if (!foundation::equalsIgnoringAsciiCase(tag.attribute("http-equiv"), "content-type"))
            continue;
        // "charset", "=" and the name, quoted or up to a blank or ";", as a browser takes it from
        // the content type.
        const std::string_view content = tag.attribute("content");
        const auto name = foundation::asciiLower(content).find("charset");
        std::size_t at = name == npos ? content.size() : syntax::skipWhitespace(content, name + 7);
        if (at >= content.size() || content[at] != '=')
            continue;
        at = syntax::skipWhitespace(content, at + 1);
        const bool quoted = at < content.size() && (content[at] == '"' || content[at] == '\'');
        const std::size_t end = quoted ? content.find(content[at], at + 1) : content.find_first_of(" \t\n\r\f;", at);
        const std::size_t start = quoted ? at + 1 : at;
        const std::string_view charset = content.substr(start, end == npos ? npos : end - start);
        if (encodingForLabel(charset))
            return charset;
    }
    return {};
}

FileForm readFileForm(std::string_view bytes)
{
    FileForm form{TextEncoding::utf8, firstLineEnd(bytes)};
    if (const auto declared = declaredEncoding(bytes, stringIsHtmlFile(bytes))) {
        form.encoding = *declared;
        // A byte that is no UTF-8 in a file said to be UTF-8 stays as it came, which browsers show
        // as U+FFFD: there is no character to write in another encoding.
        form.bytesKept = *declared == TextEncoding::utf8 && !isUtf8(bytes);
    } else {
        form.encoding = undeclaredEncoding(bytes);
    }
    return form;
}

TextEncoding pageEncoding(std::string_view html)
{
    const auto declared = declaredEncoding(html, true);
    return declared ? *declared : undeclaredEncoding(html);
}

std::string decodeText(std::string_view bytes, TextEncoding encoding)
{
    FileForm form;
    form.encoding = encoding;
    return decodeText(bytes, form);
}

std::string decodeText(std::string_view bytes, FileForm& form)
{
    const TextEncoding encoding = form.encoding;
    form.bytesKept = !readsCharacters(encoding);
    form.multibyte.reset();
    std::string text;
    if (encoding == TextEncoding::utf8) {
        text = bytes;
        return text;
    }
    text.reserve(bytes.size() + bytes.size() / 8);
    if (bytes.starts_with(byteOrderMark())) {
        text += byteOrderMark();
        bytes.remove_prefix(byteOrderMark().size());
    }
    if (isMultibyte(encoding)) {
        // Every byte held as it came reads as a browser reads it (multibyteAsRead()), so that the
        // text can be written in UTF-8.
        auto multibyte = std::make_shared<MultibyteForm>();
        text += decodeMultibyte(bytes, encoding, *multibyte);
        if (!multibyte->empty())
            form.multibyte = std::move(multibyte);
        return text;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t ascii = nextNonAscii(bytes, i);
        text.append(bytes.substr(i, ascii - i));
        if (ascii == bytes.size())
            break;
        syntax::appendUtf8(text, characterOfByte(encoding, static_cast<unsigned char>(bytes[ascii])));
        i = ascii + 1;
    }
    return text;
}

std::optional<std::string> encodeStyleSheetText(std::string_view text, TextEncoding encoding, char32_t& unwritable,
                                                std::string_view before, const MultibyteForm* multibyte, bool inPage)
{
    // ISO-2022-JP's ASCII may need a switch back to ASCII.
    if (encoding == TextEncoding::utf8 || (encoding != TextEncoding::iso2022Jp && nextNonAscii(text, 0) == text.size()))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    // In a page U+FEFF is a character like any other, which UTF-8's bytes would not write.
    if (!inPage && text.starts_with(byteOrderMark())) {
        out += byteOrderMark();
        text.remove_prefix(byteOrderMark().size());
    }
    // Mostly every character has its bytes, and where they stand does not matter.
    const std::size_t marked = out.size();
    char32_t first = 0;
    if (const auto writer = writerFor(encoding, before, multibyte, !inPage);
        appendEncoded(out, text, *writer, true, first)) {
        writer->finish(out);
        return out;
    }
    out.resize(marked);
    // Only the comments need finding: strings, urls and escapes are passed over whole, so that a
    // "/*" inside them opens none.
    const auto writer = writerFor(encoding, before, multibyte, !inPage);
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (syntax::opensComment(text, i)) {
            const std::size_t end = syntax::commentExtent(text, i).end;
            if (!appendEncoded(out, text.substr(plain, i - plain), *writer, false, unwritable) ||
                !appendEncoded(out, text.substr(i, end - i), *writer, true, unwritable))
                return std::nullopt;
            i = plain = end;
        } else if (syntax::mayStartOpaque(text[i])) {
            i = std::max(syntax::opaqueEnd(text, i), i + 1);
        } else {
            ++i;
        }
    }
    if (!appendEncoded(out, text.substr(plain), *writer, false, unwritable))
        return std::nullopt;
    writer->finish(out);
    return out;
}

std::optional<std::string> fileText(const std::function<std::string()>& print, const FileForm& form,
                                    char32_t& unwritable)
{
    std::string text;
    if (form.lineEnd.size() == 1) {
        {
            const foundation::ReturnCharacterScope printedIn(form.lineEnd);
            text = print();
        }
        // A line end of the other byte, kept as it was read, is turned too, and beside a printed line
        // end it would make one line end with it where the print in CR LF holds two: the text is
        // then printed in CR LF and turned as a whole.
        if (text.find(form.lineEnd == "\n" ? '\r' : '\n') != npos) {
            text = std::string();
            text = print();
            toLineEnd(text, form.lineEnd.front());
        }
    } else {
        text = print();
    }
    if (form.encoding == TextEncoding::utf8)
        return text;
    auto written = encodeStyleSheetText(text, form.encoding, unwritable, {}, form.multibyte.get());
    if (!written)
        return std::nullopt;
    return asReadWhereUnchanged(std::move(*written), form);
}

std::string asReadWhereUnchanged(std::string written, const FileForm& form)
{
    if (!form.multibyte || form.multibyte->bytes.empty() || written == form.multibyte->bytes)
        return written;
    const std::string& read = form.multibyte->bytes;
    return decodeText(written, form.encoding) == decodeText(read, form.encoding) ? read : written;
}

std::string withUndefinedBytesReplaced(std::string_view text, TextEncoding encoding, const MultibyteForm* multibyte,
                                       std::vector<ReadSpan>* spans)
{
    if (isMultibyte(encoding))
        return multibyteAsRead(text, encoding, multibyte, spans);
    std::string out(text);
    // Each is three bytes, as U+FFFD is.
    for (auto at = out.find('\xEF'); at != npos; at = out.find('\xEF', at + 1)) {
        if (const Utf8Character character = utf8CharacterAt(out, at); isUndefinedByte(encoding, character.code)) {
            out.replace(at, character.length, "\xEF\xBF\xBD");
            if (spans)
                spans->push_back({at, at + character.length, at, at + character.length});
        }
    }
    return out;
}

bool mayHoldBytesAsTheyCame(std::string_view text)
{
    // Those characters are private ones, from U+F700 to U+F7FF and from U+100000 on: UTF-8 writes
    // the first as EF 9C to EF 9F and so on, the others from F4 on.
    if (text.find('\xF4') != npos)
        return true;
    for (std::size_t at = text.find('\xEF'); at != npos; at = text.find('\xEF', at + 1)) {
        const auto second = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (second >= 0x9C && second <= 0x9F)
            return true;
    }
    return false;
}

std::string editOfTextAsRead(std::string_view text, std::string_view edited, TextEncoding encoding,
                             const MultibyteForm* multibyte)
{
    std::vector<ReadSpan> spans;
    const std::string shown = withUndefinedBytesReplaced(text, encoding, multibyte, &spans);
    if (spans.empty())
        return std::string(edited);
    if (edited == shown)
        return std::string(text);
    // The bytes that the shown text begins and ends with that the edit left as they were, but for
    // the reading of held bytes that the edit cut into: the edit's text goes in there whole.
    std::size_t begin = static_cast<std::size_t>(
        std::mismatch(shown.begin(), shown.end(), edited.begin(), edited.end()).first - shown.begin());
    const std::size_t room = std::min(shown.size(), edited.size()) - begin;
    std::size_t same = 0;
    while (same < room && shown[shown.size() - 1 - same] == edited[edited.size() - 1 - same])
        ++same;
    std::size_t end = shown.size() - same;
    for (const ReadSpan& span : spans) {
        if (span.readBegin < begin && begin < span.readEnd)
            begin = span.readBegin;
        if (span.readBegin < end && end < span.readEnd)
            end = span.readEnd;
    }
    // Where a place of the shown text, outside every reading, stands in the text.
    const auto inText = [&spans](std::size_t at) {
        const auto after = std::partition_point(spans.begin(), spans.end(),
                                                [at](const ReadSpan& span) { return span.readEnd <= at; });
        return after == spans.begin() ? at : std::prev(after)->heldEnd + (at - std::prev(after)->readEnd);
    };
    std::string taken(text.substr(0, inText(begin)));
    const std::string_view typed = edited.substr(begin, edited.size() - (shown.size() - end) - begin);
    // Between, the readings that the edit still holds, in their order (the user typed at two
    // places), keep their bytes too; where one is gone, which one is not told, and the edit's text
    // is taken as it is.
    const auto first = std::partition_point(spans.begin(), spans.end(),
                                            [begin](const ReadSpan& span) { return span.readBegin < begin; });
    const auto last = std::partition_point(first, spans.end(),
                                           [end](const ReadSpan& span) { return span.readEnd <= end; });
    const auto readingOf = [&shown](const ReadSpan& span) {
        return std::string_view(shown).substr(span.readBegin, span.readEnd - span.readBegin);
    };
    std::vector<std::size_t> found;
    for (auto span = first; span != last; ++span) {
        const std::size_t at = typed.find(readingOf(*span),
                                          found.empty() ? 0 : found.back() + readingOf(span[-1]).size());
        if (at == npos)
            break;
        found.push_back(at);
    }
    if (found.size() != static_cast<std::size_t>(last - first)) {
        taken += typed;
    } else {
        std::size_t from = 0;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const ReadSpan& span = first[static_cast<std::ptrdiff_t>(i)];
            taken += typed.substr(from, found[i] - from);
            taken += text.substr(span.heldBegin, span.heldEnd - span.heldBegin);
            from = found[i] + readingOf(span).size();
        }
        taken += typed.substr(from);
    }
    taken += text.substr(inText(end));
    return taken;
}

void nameUtf8InCharsetRule(std::string& text)
{
    const std::size_t start = text.starts_with(byteOrderMark()) ? byteOrderMark().size() : 0;
    if (!charsetRuleEncoding(std::string_view(text).substr(start)))
        return;
    const std::size_t name = start + std::string_view("@charset \"").size();
    text.replace(name, text.find('"', name) - name, "UTF-8");
}

std::string characterName(char32_t character)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string code;
    for (char32_t rest = character; rest != 0 || code.size() < 4; rest >>= 4)
        code.insert(code.begin(), hex[rest & 0x0F]);
    std::string name;
    syntax::appendUtf8(name, character);
    return name + " (U+" + code + ")";
}

std::string withLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string out;
    if (lineEnd.size() == 1) {
        out = text;
        toLineEnd(out, lineEnd.front());
        return out;
    }
    out.reserve(text.size() + text.size() / 32);
    std::size_t from = 0;
    for (auto at = text.find_first_of("\r\n"); at != npos; at = text.find_first_of("\r\n", from)) {
        out.append(text.substr(from, at - from));
        out += lineEnd;
        from = at + (text.substr(at, 2) == "\r\n" ? 2 : 1);
    }
    out.append(text.substr(from));
    return out;
}

} // namespace vellicor::document
