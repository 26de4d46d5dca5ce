/*
 * Prints a stored value as text and reads such text back. Reading has two stages: Cutter cuts the
 * text into tokens, then form() builds one value from them. When either gives nothing,
 * readValueText() answers the text itself as a string. Printing visits the value's kind with
 * Printer, which calls printValueText() again for the elements of a list. Both directions share
 * one notation, so a change to quoting, braces, list signs or reserved words has to be made on
 * both sides.
 */
#include "foundation/value_text_form.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vellicor::foundation {

namespace {

// Deeper than any setting the program writes (three levels), shallow enough that neither the
// reader nor the value's destruction can run out of stack on a hostile text.
constexpr std::size_t maximumDepth = 32;

// NUL counts as a blank too, which is why cut() tests the position against the length and does not
// rely on the 0 that at() gives past the end.
bool isBlank(unsigned char c) { return c <= 32 || c == 127; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Every byte from 0x80 up is part of a word, so a name in UTF-8 stays one word.
bool isWordStart(unsigned char c) { return isLetter(c) || c == '_' || c >= 0x80; }
bool isWordByte(unsigned char c) { return isWordStart(c) || isDigit(c); }
// Together with the cases next() handles first, this set has to cover every byte that is not
// blank. For a byte left out, run() would give an empty word without moving on, and cut() would
// loop without end.
bool isSymbolByte(unsigned char c)
{
    return std::string_view("!#$%&*,/:;<=>?\\^`|~.+-@").find(char(c)) != std::string_view::npos;
}

// Only the field that the type calls for is filled. An integer has been brought into 32 bits
// before it gets here, so form() can narrow it without loss.
struct Token {
    enum Type { Text, Word, Integer, Real, Open, Close, OpenBrace, CloseBrace, Square } type;
    std::string text;
    std::int64_t integer = 0;
    double real = 0;
};

// Letters of either case count on from 10, so 'f' and 'F' are both 15. Whether a digit is below
// the base is checked by integer().
std::optional<std::int32_t> digitValue(unsigned char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return std::nullopt;
}

bool fitsIn32Bits(std::int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// Cuts the text into tokens; nothing when a token is unfinished or a number does not fit.
class Cutter {
public:
    explicit Cutter(std::string_view text) : text_(text) { }

    std::optional<std::vector<Token>> cut()
    {
        std::vector<Token> tokens;
        while (true) {
            while (pos_ < text_.size() && isBlank(at(pos_)))
                ++pos_;
            if (pos_ >= text_.size())
                return tokens;
            std::optional<Token> token = next();
            if (!token)
                return std::nullopt;
            tokens.push_back(std::move(*token));
        }
    }

private:
    // Past the end this gives 0, which is no digit, sign or quote, so looking one byte ahead needs
    // no length check.
    unsigned char at(std::size_t index) const
    {
        return index < text_.size() ? static_cast<unsigned char>(text_[index]) : 0;
    }

    std::optional<Token> next()
    {
        const unsigned char c = at(pos_);
        if (c == '"')
            return quoted();
        if (c == '\'')
            return characterConstant();
        if (isWordStart(c))
            return run(Token::Word, isWordByte);
        switch (c) {
        case '(':
            return single(Token::Open);
        case ')':
            return single(Token::Close);
        case '{':
            return single(Token::OpenBrace);
        case '}':
            return single(Token::CloseBrace);
        case '[':
        case ']':
            return single(Token::Square);
        default:
            break;
        }
        // A sign belongs to a number only when a digit follows directly: "-5" is one integer, "-
        // 5" a word and an integer.
        const bool signedDigit = (c == '+' || c == '-') && isDigit(at(pos_ + 1));
        if (isDigit(c) || signedDigit) {
            // The byte after the digits decides: "12" and "16#FF" go to integer(), "12.5" and
            // "1e3" to real().
            const std::size_t end = numberEnd();
            if (end < text_.size() && (text_[end] == '.' || text_[end] == 'e' || text_[end] == 'E'))
                return real();
            return integer();
        }
        // This catches reals such as ".5" and "-.5". When no number can be read, as for a lone
        // "-", the bytes become a word of symbols.
        if (c == '+' || c == '-' || c == '.' || isDigit(c))
            if (auto number = real())
                return number;
        return run(Token::Word, isSymbolByte);
    }

    Token single(Token::Type type)
    {
        ++pos_;
        return Token{type, {}};
    }

    Token run(Token::Type type, bool (*belongs)(unsigned char))
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && belongs(at(pos_)))
            ++pos_;
        return Token{type, std::string(text_.substr(start, pos_ - start))};
    }

    // Where the sign and the decimal digits (with "_" between them) that start here end.
    std::size_t numberEnd() const
    {
        std::size_t end = pos_;
        if (at(end) == '+' || at(end) == '-')
            ++end;
        // An underscore counts only between two digits: "1_000" is taken whole, while "1_" ends
        // after the 1.
        while (isDigit(at(end)) || (at(end) == '_' && isDigit(at(end + 1)) && end > pos_ && isDigit(at(end - 1))))
            ++end;
        return end;
    }

    std::optional<Token> quoted()
    {
        std::string text;
        for (std::size_t i = pos_ + 1; i < text_.size(); ++i) {
            if (text_[i] != '"') {
                text += text_[i];
                continue;
            }
            // A doubled quote stands for one quote inside the text, so "a""b" reads as a"b; a
            // single one ends it.
            if (at(i + 1) == '"') {
                text += '"';
                ++i;
                continue;
            }
            pos_ = i + 1;
            return Token{Token::Text, std::move(text)};
        }
        return std::nullopt;
    }

    std::optional<Token> characterConstant()
    {
        const std::size_t close = text_.find('\'', pos_ + 1);
        if (close == std::string_view::npos || close - pos_ - 1 > 4)
            return std::nullopt;
        // The bytes are packed with the first one highest: 'AB' gives 65 * 256 + 66 = 16706. Four
        // bytes fill all 32 bits, so a first byte from 0x80 up makes the number negative.
        std::uint32_t value = 0;
        for (std::size_t i = pos_ + 1; i < close; ++i)
            value = (value << 8) | at(i);
        pos_ = close + 1;
        return Token{Token::Integer, {}, static_cast<std::int32_t>(value)};
    }

    std::optional<Token> integer()
    {
        bool negative = at(pos_) == '-';
        if (at(pos_) == '+' || at(pos_) == '-')
            ++pos_;
        std::int64_t value = 0;
        while (isDigit(at(pos_)) || at(pos_) == '_') {
            if (at(pos_) == '_' && !isDigit(at(pos_ + 1)))
                break;
            if (at(pos_) != '_')
                value = value * 10 + (at(pos_) - '0');
            // Stopping here at each digit keeps the 64-bit value from overflowing, however many
            // digits follow. The exact range is checked at the end.
            if (value > INT64_C(1) << 32)
                return std::nullopt;
            ++pos_;
        }
        // The number so far was a base: "16#FF" gives 15 * 16 + 15 = 255. Above 32 the "#" is left
        // for the next token.
        if (at(pos_) == '#' && value <= 32) {
            const std::int64_t base = value;
            ++pos_;
            value = 0;
            std::size_t digits = 0;
            while (auto digit = digitValue(at(pos_))) {
                if (base < 2 || *digit >= base)
                    return std::nullopt;
                value = value * base + *digit;
                if (value > INT64_C(1) << 32)
                    return std::nullopt;
                ++pos_;
                ++digits;
            }
            if (digits == 0)
                return std::nullopt;
        }
        // The sign comes before the range check because the range is uneven: -2147483648 fits,
        // 2147483648 does not.
        if (negative)
            value = -value;
        if (!fitsIn32Bits(value))
            return std::nullopt;
        return Token{Token::Integer, {}, value};
    }

    std::optional<Token> real()
    {
        std::size_t start = pos_;
        // Without the look at the next byte, "+-5" would read as -5.
        if (at(start) == '+' && at(start + 1) != '-')
            ++start; // the C library takes a leading "+", from_chars does not
        double value = 0;
        const char* first = text_.data() + start;
        const auto [end, error] = std::from_chars(first, text_.data() + text_.size(), value);
        if (error != std::errc() || end == first)
            return std::nullopt;
        // The position moves only on success, so next() can still read the same bytes as symbols
        // after a failure.
        pos_ = static_cast<std::size_t>(end - text_.data());
        return Token{Token::Real, {}, 0, value};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Case counts: TRUE is a truth value, "True" stays text. Quoted text does not pass through here,
// so a string that spells a reserved word survives printing and reading.
StoredValue wordValue(const std::string& word)
{
    if (word == "TRUE")
        return true;
    if (word == "FALSE")
        return false;
    if (word == "NULL")
        return {};
    if (word == "NONE")
        return StoredMarker::None;
    if (word == "UNDEFINED")
        return StoredMarker::Undefined;
    return word;
}

// Forms exactly one value from the tokens, without recursion; nothing when they hold anything else.
std::optional<StoredValue> form(const std::vector<Token>& tokens)
{
    // The lists still unfinished, innermost last. For "( 1 ( 2 ) )" the inner list is taken off at
    // its ")" and appended to the outer one, which becomes the result at the last ")".
    std::vector<StoredList> open;
    std::optional<StoredValue> result;
    auto emit = [&](StoredValue value) {
        if (!open.empty()) {
            open.back().push_back(std::move(value));
            return true;
        }
        if (result)
            return false;
        result = std::move(value);
        return true;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (result && open.empty())
            return std::nullopt; // something after the one value
        bool ok = true;
        switch (token.type) {
        case Token::Open:
            if (open.size() >= maximumDepth)
                return std::nullopt;
            open.emplace_back();
            break;
        case Token::Close: {
            if (open.empty())
                return std::nullopt;
            StoredList list = std::move(open.back());
            open.pop_back();
            ok = emit(std::move(list));
            break;
        }
        case Token::OpenBrace: {
            // Braces hold integers only, and their count picks the kind: two a point, four a
            // rectangle, three a colour, whose parts must each lie in 0 to 65535.
            std::vector<std::int32_t> numbers;
            std::size_t j = i + 1;
            for (; j < tokens.size() && tokens[j].type == Token::Integer; ++j)
                numbers.push_back(static_cast<std::int32_t>(tokens[j].integer));
            if (j >= tokens.size() || tokens[j].type != Token::CloseBrace)
                return std::nullopt;
            // Continues after the closing brace, which would be refused if the loop met it on its
            // own.
            i = j;
            if (numbers.size() == 2)
                ok = emit(StoredPoint{numbers[0], numbers[1]});
            else if (numbers.size() == 4)
                ok = emit(StoredRectangle{numbers[0], numbers[1], numbers[2], numbers[3]});
            else if (numbers.size() == 3 && numbers[0] >= 0 && numbers[0] <= 65535 && numbers[1] >= 0 &&
                     numbers[1] <= 65535 && numbers[2] >= 0 && numbers[2] <= 65535)
                ok = emit(StoredColour{numbers[0], numbers[1], numbers[2]});
            else
                return std::nullopt;
            break;
        }
        case Token::CloseBrace:
        case Token::Square:
            return std::nullopt;
        case Token::Word:
            ok = emit(wordValue(token.text));
            break;
        case Token::Text:
            ok = emit(token.text);
            break;
        case Token::Integer:
            ok = emit(static_cast<std::int32_t>(token.integer));
            break;
        case Token::Real:
            ok = emit(token.real);
            break;
        }
        if (!ok)
            return std::nullopt;
    }
    // A list without its ")" refuses the whole text, so "( 1 2" comes back as a string.
    if (!open.empty())
        return std::nullopt;
    return result;
}

std::string printReal(double value)
{
    char buffer[64];
    // Twelve significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
    std::string text(buffer, error == std::errc() ? end : buffer);
    // A whole number would read back as an integer without its ".0".
    if (text.find_first_not_of("-0123456789") == std::string::npos)
        text += ".0";
    return text;
}

std::string quote(const std::string& text)
{
    // Doubles each inner quote, the form that Cutter::quoted() undoes.
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + '"';
}

std::string numbers(std::initializer_list<std::int32_t> values)
{
    std::string out = "{";
    for (std::int32_t value : values)
        out += ' ' + std::to_string(value);
    return out + " }";
}

struct Printer {
    std::string operator()(std::monostate) const { return "NULL"; }
    std::string operator()(bool value) const { return value ? "TRUE" : "FALSE"; }
    std::string operator()(std::int32_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return printReal(value); }
    std::string operator()(const std::string& value) const { return quote(value); }
    std::string operator()(StoredMarker value) const { return value == StoredMarker::None ? "NONE" : "UNDEFINED"; }
    std::string operator()(const StoredList& list) const
    {
        // Each element brings its own leading blank, so an empty list prints as "( )".
        std::string out = "(";
        for (const StoredValue& element : list)
            out += ' ' + printValueText(element);
        return out + " )";
    }
    std::string operator()(StoredPoint point) const { return numbers({point.v, point.h}); }
    std::string operator()(StoredRectangle r) const { return numbers({r.top, r.left, r.bottom, r.right}); }
    std::string operator()(StoredColour c) const { return numbers({c.red, c.green, c.blue}); }
    std::string operator()(const StoredInstance& instance) const { return "<<" + instance.className + ">>"; }
};

} // namespace

std::string printValueText(const StoredValue& value) { return std::visit(Printer{}, value.kind()); }

StoredValue readValueText(std::string_view text)
{
    if (auto tokens = Cutter(text).cut())
        if (auto value = form(*tokens))
            return std::move(*value);
    // Free text such as "two words" ends here, since it makes two tokens and form() accepts one
    // value; so does empty text, which makes none.
    return std::string(text);
}

} // namespace vellicor::foundation
