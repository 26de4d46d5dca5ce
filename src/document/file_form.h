#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/text_encodings.h"

// How a style sheet or an HTML document stands in its file: the encoding of its bytes and its
// line ends. Reading turns a file's bytes into the UTF-8 that the program holds every text in and
// notes the form they came in; saving writes the text back in that form. So every window, palette
// and page shows the same characters, and a file comes back in its own encoding and line ends,
// whatever the user added to it.
namespace vellicor::document {

struct MultibyteForm;
struct ReadSpan;

struct FileForm {
    TextEncoding encoding = TextEncoding::utf8;
    // "\r\n", "\n" or "\r".
    std::string_view lineEnd = "\n";
    // Some of the file's bytes are held as they came, unread (see decodeText(), and a byte that is
    // no UTF-8 in a file declared UTF-8): the text cannot be written in another encoding.
    bool bytesKept = false;
    // In an encoding of several bytes a character, what writing the text back needs to give every
    // byte of the file back (see multibyte_text.h); none where writing gives them back by itself.
    std::shared_ptr<const MultibyteForm> multibyte = nullptr;
};

// The form of a file's bytes, a style sheet or an HTML document (as stringIsHtmlFile tells them
// apart). Its encoding is the one a browser reads the bytes in: UTF-8 after a byte order mark;
// without one, the one that the style sheet's @charset rule (charsetRuleEncoding()) or the HTML
// document's meta charset (metaCharset()) names; when neither names one, UTF-8 when the bytes are
// UTF-8 and windows-1252 when they are not. Bytes that the encoding declared as UTF-8 cannot read
// stay as they are. Its line end is the first one the bytes hold; LF, this platform's, when they
// hold none.
FileForm readFileForm(std::string_view bytes);
// The encoding of an HTML document's bytes, as readFileForm finds it.
TextEncoding pageEncoding(std::string_view html);
// The name of the encoding that an HTML document's first META element to name one that browsers
// know names, by its charset attribute or in the content type of its http-equiv one, wherever a
// browser finds it; empty when none does.
std::string_view metaCharset(std::string_view html);

bool isUtf8(std::string_view bytes);

// The bytes as UTF-8 text, held so that encoding the text gives every byte back: in an encoding of
// one byte a character each byte is one character (characterOfByte()); in one of several bytes a
// character each character is itself, or the bytes it came as (decodeMultibyte()). A leading UTF-8
// byte order mark stays as it is.
std::string decodeText(std::string_view bytes, TextEncoding encoding);
// The same, in the form's encoding, noting in the form whether some bytes are held as they came,
// unread, and what writing the text back needs.
std::string decodeText(std::string_view bytes, FileForm& form);

// A style sheet's UTF-8 text in the encoding: a character the encoding lacks is written as a CSS
// escape ("\2192 "), which a string, a name and a url take alike. A comment takes none: one that
// holds such a character gives std::nullopt, with that character's code in `unwritable`. A
// leading byte order mark, and a byte that is no part of a UTF-8 character, are written as they
// stand. `before` are the bytes ahead of the text in its file (a page's up to its STYLE element's
// content), whose escape sequences ISO-2022-JP's text goes on from; `multibyte`, what reading the
// file found (FileForm::multibyte). `inPage`: the text is a page's STYLE element's content, which
// neither begins the file, so that a leading U+FEFF is a character like any other, which the
// encoding writes as it writes that character, nor ends it.
std::optional<std::string> encodeStyleSheetText(std::string_view text, TextEncoding encoding, char32_t& unwritable,
                                                std::string_view before = {}, const MultibyteForm* multibyte = nullptr,
                                                bool inPage = false);

// The bytes to save a file as: the bytes the form was read from where `written` reads as they read,
// so that a file whose bytes writing would give otherwise (ISO-2022-JP that switches otherwise than
// the program) comes back unchanged byte for byte; else `written`.
std::string asReadWhereUnchanged(std::string written, const FileForm& form);

// The style sheet's text that `print` prints as its file holds it: with each line end that printing
// with CR LF gives written as the form's (see withLineEnds(); a CR LF form leaves them as printed),
// in the form's encoding (see encodeStyleSheetText and asReadWhereUnchanged). It is printed in the
// form's line end (foundation::ReturnCharacterScope), which gives that text without a pass over it,
// unless a text kept as it was read holds a line end of the other byte: then it is printed again
// with CR LF and turned.
std::optional<std::string> fileText(const std::function<std::string()>& print, const FileForm& form,
                                    char32_t& unwritable);

// Whether the text may hold a character that stands for bytes held as they came: one that does not
// is its own withUndefinedBytesReplaced(), which a look through it tells without a copy.
bool mayHoldBytesAsTheyCame(std::string_view text);
// The text with each character that stands for a byte that the encoding of one byte a character
// gives none (isUndefinedByte()) written as U+FFFD, as browsers show that byte; in an encoding of
// several bytes a character, each byte held as it came as what browsers read it as
// (multibyteAsRead()), `multibyte` being what reading its file found (FileForm::multibyte).
// `spans`, when given, takes where the two texts differ (see multibyte_text.h).
std::string withUndefinedBytesReplaced(std::string_view text, TextEncoding encoding,
                                       const MultibyteForm* multibyte = nullptr,
                                       std::vector<ReadSpan>* spans = nullptr);
// What a user's edit of the text shown as a browser reads it (withUndefinedBytesReplaced()) stands
// for: what the user typed, and the text itself where the edit left it as it was (before and after
// what changed, and within that each reading of held bytes still there in its order), so that the
// bytes held as they came are saved as they came.
std::string editOfTextAsRead(std::string_view text, std::string_view edited, TextEncoding encoding,
                             const MultibyteForm* multibyte = nullptr);
// Makes the @charset rule that the text begins with, after a byte order mark or not, name UTF-8,
// when it names an encoding as browsers obey it (charsetRuleEncoding()).
void nameUtf8InCharsetRule(std::string& text);

// The character as a message shows it: itself and its code, "→ (U+2192)".
std::string characterName(char32_t character);

// The text with each of its line ends (CR LF, LF or a lone CR) written as `lineEnd`.
std::string withLineEnds(std::string_view text, std::string_view lineEnd);

} // namespace vellicor::document
