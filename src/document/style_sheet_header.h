#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/text_encodings.h"
#include "model/syntax/shared_text.h"

// The text around a style sheet's statements in the files the program writes:
//
//   [byte order mark] [@charset rule "\r\n\r\n"] header comment "\r\n\r\n" statements
//
// The header comment records the targeted browsers and where the style sheet's window stood.
namespace vellicor::document {

// A window's place as the style sheet remembers it: top and left are its position, bottom and
// right hold its height and width (not its far corner). The numbers are kept as read; the window
// fits them to the screen when it uses them.
struct Rectangle {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

// Where a style sheet's window opens when nothing says otherwise.
constexpr Rectangle defaultWindowLocation{2, 2, 512, 620};

// The header comment's template, ^0 the target codes and ^1 the window rectangle; and the older
// form, which is recognised but never written.
const std::string& getVellicorComment();
const std::string& getVellicorCommentOld();

// The UTF-8 byte order mark.
std::string_view byteOrderMark();

// The rectangle as the header comment writes it: "{ 2 2 512 620 }".
std::string printRectangle(const Rectangle& rectangle);
// A rectangle in the header's form: four integers, each perhaps signed, between "{" and "}", with
// any white space around them. Anything else is no rectangle.
std::optional<Rectangle> readRectangle(std::string_view text);

// The file's text for `statementsText` (the statements' texts, joined as the document joins
// them): the header comment with the target codes joined by "\r\n\r\n" and the window's place
// (without a window, the fixed "{0 0 451 409 }"), "\r\n\r\n", then the statements, each "\r\n"
// the line end of generated text (foundation::getReturnCharacter()). When the first
// statement is an @charset rule, it stays the file's first statement, before the header, unless
// it would make browsers read the file in another encoding than `encoding`, the one it is written
// in (see charsetRuleEncoding()): such a rule stays after the header, where browsers pass over it.
// Without an encoding (a style sheet that goes into a page, where the rule says nothing) the rule
// always leads. A byte order mark, when asked for, comes before everything, and outweighs the rule.
std::string addVellicorComments(std::string_view statementsText, const std::vector<std::string>& targettedBrowsers,
                                const std::optional<Rectangle>& window, bool withByteOrderMark = false,
                                std::optional<TextEncoding> encoding = std::nullopt);
// The same text, the statements printed by `printStatements` straight after the header into the
// one text of the file rather than into a text of their own that is then copied; about
// `statementsSize` bytes of them are expected.
std::string printWithVellicorComments(const std::function<void(std::string&)>& printStatements,
                                      std::size_t statementsSize, const std::vector<std::string>& targettedBrowsers,
                                      const std::optional<Rectangle>& window, bool withByteOrderMark = false,
                                      std::optional<TextEncoding> encoding = std::nullopt);

// What the head of a style sheet's text says.
struct StyleSheetHead {
    // The text began with a UTF-8 byte order mark; writing the file again should keep it.
    bool byteOrderMark = false;
    // A header comment (new or old form) was recognised.
    bool hasHeader = false;
    // The header's target codes, in order.
    std::vector<std::string> targettedBrowsers;
    // The header's window rectangle, when it holds a sound one.
    std::optional<Rectangle> windowLocation;
    // The text to cut into statements: everything but the byte order mark and the header comment,
    // a leading @charset rule still first. A view into the text read when it is being read (see
    // syntax::ReadingFrom) and the header did not stand after an @charset rule; a copy otherwise.
    syntax::SharedText statementsText;
};

// Reads the head of a style sheet's text (white space folded or not). The header is recognised
// after a byte order mark, after a leading @charset rule and after white space; only at the
// text's start otherwise. A comment that does not begin as the header does stays a statement.
StyleSheetHead readVellicorComments(std::string_view text);

} // namespace vellicor::document
