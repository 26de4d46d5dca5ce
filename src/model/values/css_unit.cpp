#include "model/values/css_unit.h"

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/values/value_recognisers.h"
#include "model/values/value_words.h"

namespace vellicor::values {

const foundation::ClassInfo CssUnit::kClassInfo{"CSS Unit", nullptr};
const foundation::ClassInfo CssLength::kClassInfo{"CSS Length", &CssUnit::kClassInfo};
const foundation::ClassInfo CssPercentage::kClassInfo{"CSS Percentage", &CssUnit::kClassInfo};
const foundation::ClassInfo CssColor::kClassInfo{"CSS Color", &CssUnit::kClassInfo};
const foundation::ClassInfo CssUrl::kClassInfo{"CSS URL", &CssUnit::kClassInfo};
const foundation::ClassInfo CssIdentifier::kClassInfo{"CSS Identifier", &CssUnit::kClassInfo};
const foundation::ClassInfo CssSize::kClassInfo{"CSS Size", &CssUnit::kClassInfo};

namespace {

[[gnu::always_inline]] inline const ValueSet& signSet()
{
    static const ValueSet set{"+", "-", ""};
    return set;
}

[[gnu::always_inline]] inline const ValueSet& unitSet()
{
    static const ValueSet set{"em", "ex", "px", "pc", "pt", "in", "cm", "mm"};
    return set;
}

std::pair<std::string_view, std::string_view> splitSign(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        return {text.substr(0, 1), text.substr(1)};
    return {{}, text};
}

// The number of a length or a percentage as CSS writes it after the sign: no second sign, no white
// space. The holders print '--2px' and '12 px' back as given, but browsers ignore a declaration
// holding one, so reading keeps it as written rather than let it replace an earlier declaration.
bool isCssNumberAfterSign(std::string_view number)
{
    return !number.empty() &&
           (foundation::asciiIs0To9(static_cast<unsigned char>(number.front())) || number.front() == '.') &&
           static_cast<unsigned char>(number.back()) > ' ' && readsAsNumber(number);
}

// Whether the text begins with what the holder prints (getValue() prints each part of a length as
// its holder's printed text); the text then goes on after it. Asked for every length read, so the
// printed text is not built when the holder keeps a text.
bool printsAtStart(const CssValue& holder, std::string_view& text)
{
    const Value& stored = holder.storedValue();
    const std::string printed = stored.isText() ? std::string() : printedText(stored);
    const std::string_view part = stored.isText() ? std::string_view(stored.asText()) : std::string_view(printed);
    if (!text.starts_with(part))
        return false;
    text.remove_prefix(part.size());
    return true;
}

} // namespace

CssLength::CssLength() : sign_("", &signSet(), ""), identifier_("em", &unitSet(), "em") { storeValue("0"); }

CssLength::CssLength(std::string number, CssValue sign, CssValue identifier)
    : sign_(std::move(sign)), identifier_(std::move(identifier))
{
    storeValue(std::move(number));
}

CssLength::Parts CssLength::parse(std::string_view text)
{
    auto [sign, rest] = splitSign(text);
    if (rest.size() < 3)
        return {std::string(sign), std::string(rest), "em"};
    return {std::string(sign), std::string(rest.substr(0, rest.size() - 2)), std::string(rest.substr(rest.size() - 2))};
}

void CssLength::setValue(std::string_view text)
{
    // The parts of parse(), as views of the text.
    const auto [sign, rest] = splitSign(text);
    const bool allNumber = rest.size() < 3;
    const std::string_view number = allNumber ? rest : rest.substr(0, rest.size() - 2);
    const std::string_view unit = allNumber ? std::string_view("em") : rest.substr(rest.size() - 2);
    storeText(number);
    if (sign_.valueSet() == &signSet() && identifier_.valueSet() == &unitSet()) {
        // The general holders, as every length read has: they admit any sign that splitSign()
        // gives and the eight units in any letter case, and refuse any other unit for "em". So the
        // length prints its text back exactly when the text had a unit and that unit is one.
        sign_.storeText(sign);
        const bool isUnit = stringIsUnit(unit);
        if (isUnit)
            identifier_.storeText(unit);
        else
            setIdentifier(unit);
        setExact(!allNumber && isUnit && isCssNumberAfterSign(number));
        return;
    }
    setSign(sign);
    setIdentifier(unit);
    std::string_view unprinted = text;
    const bool printsText = printsAtStart(getSign(), unprinted) && unprinted.starts_with(getNumber()) &&
                            (unprinted.remove_prefix(getNumber().size()), printsAtStart(getIdentifier(), unprinted)) &&
                            unprinted.empty();
    setExact(printsText && isCssNumberAfterSign(getNumber()));
}

void CssLength::appendValue(std::string& out) const
{
    appendPrintedText(out, sign_.storedValue());
    out += storedValue();
    appendPrintedText(out, identifier_.storedValue());
}

CssPercentage::CssPercentage() : sign_("", &signSet(), "") { storeValue("0"); }

void CssPercentage::setValue(std::string_view text)
{
    auto [sign, rest] = splitSign(text);
    storeText(rest);
    // Any text holding "%" is made a percentage ('calc(100% - 2em)', '50% !important'): it prints
    // back as written, but only a number and "%" is one.
    const bool isPercentage = rest.ends_with('%') && isCssNumberAfterSign(rest.substr(0, rest.size() - 1));
    // The general sign holder admits any sign that splitSign() gives: the text prints back.
    if (sign_.valueSet() == &signSet()) {
        sign_.storeText(sign);
        setExact(isPercentage);
        return;
    }
    setSign(sign);
    std::string_view unprinted = text;
    const bool printsText = printsAtStart(getSign(), unprinted) && unprinted == storedValue();
    setExact(printsText && isPercentage);
}

void CssPercentage::appendValue(std::string& out) const
{
    appendPrintedText(out, sign_.storedValue());
    out += storedValue();
}

void CssColor::setValue(std::string_view text)
{
    const bool isColor = stringIsColor(text);
    setExact(isColor);
    if (isColor)
        storeText(text);
}

void CssUrl::setValue(std::string_view text)
{
    storeText(text);
    const std::vector<ValueWord> words = splitValueWords(text);
    setExact(words.size() == 1 && isFunctionCall(words.front(), "url"));
}

void CssSize::setValue(std::string_view text)
{
    const std::vector<std::string> pieces = foundation::stringToList(text, " ");
    CssLength width;
    width.setValue(pieces.front());
    CssLength height;
    height.setValue(pieces.size() == 2 ? std::string_view(pieces[1]) : std::string_view("29.7cm"));
    width_ = std::move(width);
    height_ = std::move(height);
    setExact(getValue() == text && width_.isExact() && height_.isExact());
}

void CssSize::appendValue(std::string& out) const
{
    width_.appendValue(out);
    out += ' ';
    height_.appendValue(out);
}

SignValueUnit lengthStringToSignValueUnit(std::string_view text)
{
    SignValueUnit out;
    std::string_view body = text;
    if (!text.empty()) {
        const char first = text.front();
        if ((first >= '0' && first <= '9') || first == '.') {
            out.sign = " ";
        } else {
            out.sign = first == '-' ? " -" : first == '+' ? " +" : std::string(1, first);
            body.remove_prefix(1);
        }
    }
    if (body.size() < 2) {
        out.unit = std::string(body);
    } else {
        out.number = std::string(body.substr(0, body.size() - 2));
        out.unit = std::string(body.substr(body.size() - 2));
    }
    return out;
}

} // namespace vellicor::values
