// The background properties beside background-color (which is a colour property): the image,
// repeat, attachment and position, and the background shorthand with its expansion.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/values/css_standard_property.h"
#include "model/values/value_recognisers.h"
#include "model/values/value_words.h"

namespace vellicor::values {
namespace {

using foundation::equalsIgnoringAsciiCase;

// "background": the value is kept as written and printed back unchanged; expanding it gives the
// five single background properties.
class CssBackgroundProperty final : public foundation::KelKind<CssBackgroundProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;
    CssProperty& setValue(std::string_view valueText) override
    {
        keepText(std::string(valueText));
        return *this;
    }
    std::optional<std::vector<std::unique_ptr<CssProperty>>> expandProperties() const override;
};

// A length, a number followed by "%", or a zero (a length without its unit).
bool isLengthOrPercentage(std::string_view word)
{
    if (stringIsLength(word) || readNumber(word).isZero)
        return true;
    return word.size() > 1 && word.back() == '%' && readsAsNumber(word.substr(0, word.size() - 1));
}

bool isPositionWord(std::string_view word)
{
    return stringIsBackgroundPositionKeyword(word) || isLengthOrPercentage(word);
}

bool placesHorizontally(std::string_view word)
{
    return equalsAnyKeyword(word, {"left", "center", "right"}) || isLengthOrPercentage(word);
}

bool placesVertically(std::string_view word)
{
    return equalsAnyKeyword(word, {"top", "center", "bottom"}) || isLengthOrPercentage(word);
}

// One position word, or two: horizontal then vertical, or two keywords in either order.
bool isPosition(const std::vector<std::string>& words)
{
    if (words.size() == 1)
        return true;
    if (words.size() != 2)
        return false;
    const std::string &first = words[0], &second = words[1];
    if (placesHorizontally(first) && placesVertically(second))
        return true;
    return stringIsBackgroundPositionKeyword(first) && stringIsBackgroundPositionKeyword(second) &&
           placesVertically(first) && placesHorizontally(second);
}

struct BackgroundPart {
    std::string_view className;
    std::string_view cssName;
    std::string_view initialValue;
};

constexpr std::size_t color = 0, image = 1, repeat = 2, attachment = 3, position = 4;
constexpr std::array<BackgroundPart, 5> parts{
    {{"CSS Background Color Property", "background-color", "transparent"},
     {"CSS Background Image Property", "background-image", "none"},
     {"CSS Background Repeat Property", "background-repeat", "repeat"},
     {"CSS Background Attachment Property", "background-attachment", "scroll"},
     {"CSS Background Position Property", "background-position", "0% 0%"}}};

// A colour or an image of a later level that browsers take ('rgba(0,0,0,.1)', 'hsl(0, 0%, 50%)',
// 'linear-gradient(red, blue)'): no class of its part holds it, but it is the shorthand's colour or
// image all the same, kept as written.
bool isLaterColour(const ValueWord& word)
{
    return isFunctionCall(word, "rgba") || isFunctionCall(word, "hsl") || isFunctionCall(word, "hsla");
}

bool isLaterImage(const ValueWord& word)
{
    return isFunctionCall(word, "linear-gradient") || isFunctionCall(word, "radial-gradient") ||
           isFunctionCall(word, "repeating-linear-gradient") || isFunctionCall(word, "repeating-radial-gradient");
}

std::optional<std::size_t> partOf(const ValueWord& word)
{
    const std::string& text = word.text;
    if (stringIsColor(text) || isLaterColour(word))
        return color;
    if (isFunctionCall(word, "url") || equalsIgnoringAsciiCase(text, "none") || isLaterImage(word))
        return image;
    if (stringIsBackgroundRepeatKeyword(text))
        return repeat;
    if (stringIsBackgroundAttachmentKeyword(text))
        return attachment;
    if (isPositionWord(text))
        return position;
    return std::nullopt;
}

std::optional<std::vector<std::unique_ptr<CssProperty>>> CssBackgroundProperty::expandProperties() const
{
    const std::vector<ValueWord> words = splitValueWords(printedText(getStringValue()));
    if (words.empty())
        return std::nullopt;

    // Each part at most once, in the order of its words; the position's words stand together.
    std::array<std::optional<std::string>, parts.size()> values;
    std::vector<std::size_t> order;
    std::vector<std::string> positionWords;
    const bool inherits = words.size() == 1 && equalsIgnoringAsciiCase(words.front().text, "inherit");
    if (inherits)
        values.fill(words.front().text);
    for (std::size_t k = 0; k < words.size() && !inherits; ++k) {
        const std::optional<std::size_t> part = partOf(words[k]);
        if (!part)
            return std::nullopt;
        if (*part == position) {
            if (positionWords.empty())
                order.push_back(position);
            else if (partOf(words[k - 1]) != position)
                return std::nullopt;
            positionWords.push_back(words[k].text);
            continue;
        }
        if (values[*part])
            return std::nullopt;
        values[*part] = words[k].text;
        order.push_back(*part);
    }
    if (!positionWords.empty()) {
        if (!isPosition(positionWords))
            return std::nullopt;
        values[position] = foundation::listToString(positionWords, " ");
    }
    for (std::size_t part = 0; part < parts.size(); ++part)
        if (std::find(order.begin(), order.end(), part) == order.end())
            order.push_back(part);

    std::vector<std::unique_ptr<CssProperty>> properties;
    for (std::size_t part : order) {
        const std::string_view value = values[part] ? std::string_view(*values[part]) : parts[part].initialValue;
        std::unique_ptr<CssProperty> property = makePropertyHolding(parts[part].className, value);
        // A colour or image of a later level is kept as written, as a declaration of it is read.
        if (!property && (part == color || part == image))
            property = CssProperty::parse(std::string(parts[part].cssName) + ": " + std::string(value));
        if (!property)
            return std::nullopt;
        properties.push_back(std::move(property));
    }
    return properties;
}

} // namespace
} // namespace vellicor::values

VELLICOR_PROPERTY_FAMILY(background)
{
    using namespace vellicor::values;
    registry.addStandard({.cssName = "background-image",
                          .valueSet = ValueSet{"none", "CSS URL", "inherit"},
                          .initialValue = "none",
                          .defaultValue = "none"});
    registry.addStandard({.cssName = "background-repeat",
                          .valueSet = ValueSet{"repeat", "repeat-x", "repeat-y", "no-repeat", "inherit"},
                          .initialValue = "repeat",
                          .defaultValue = "repeat"});
    // Without a value until one is set.
    registry.addStandard({.cssName = "background-attachment",
                          .valueSet = ValueSet{"scroll", "fixed", "inherit"},
                          .defaultValue = "scroll"});
    registry.add<CssWordListProperty>({.cssName = "background-position",
                                       .valueSet = ValueSet{"CSS Percentage", "CSS Length", "top", "center", "bottom",
                                                            "left", "centre", "right", "inherit"},
                                       .initialValue = "",
                                       .defaultValue = ""});
    // No blank after the colon.
    registry.add<CssBackgroundProperty>(
        {.cssName = "background", .printedForm = "background:^0", .initialValue = "none", .defaultValue = "none"});
}
