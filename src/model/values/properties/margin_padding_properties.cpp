// Margin and padding: the shorthands, which a declaration replaces at once by their one-value
// form or their four sides; the sides; and the one-value forms (which stand for all four sides
// and which no CSS name leads to).

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <type_traits>

#include "foundation/text_routines.h"
#include "model/values/css_standard_property.h"
#include "model/values/property_table.h"
#include "model/values/value_words.h"

namespace vellicor::values {
namespace {

// "margin" and "padding": one to four words, each converted and checked on its own, for the sides
// top, right, bottom, left as CSS spreads them.
class CssBoxShorthandProperty final : public foundation::KelKind<CssBoxShorthandProperty, CssWordListProperty> {
public:
    using KelKind::KelKind;

    bool refusedSomething() const override
    {
        return !isPlaceable(storedWords()) || CssStandardProperty::refusedSomething();
    }

    // One value gives the one-value form; two to four give the four sides, in the order top,
    // bottom, right, left. A value no side can take is not expanded: the shorthand stays.
    std::optional<std::vector<std::unique_ptr<CssProperty>>> expandProperties() const override
    {
        return expandInto<std::unique_ptr<CssProperty>>();
    }
    std::optional<std::vector<std::shared_ptr<CssProperty>>> expandSharedProperties() const override
    {
        return expandInto<std::shared_ptr<CssProperty>>();
    }

    // What reading a declaration of the class and expanding it gives, added to `singles` without the
    // shorthand made and let go of in between: margin and padding are taken apart as they are read.
    // False, with nothing added, for a value that the shorthand would refuse or could not place,
    // which reading keeps as written.
    static bool readSingles(const PropertyClass& shorthand, std::string_view valueText,
                            std::vector<std::shared_ptr<CssProperty>>& singles)
    {
        // The words as setValue() converts them and the holder checks them.
        std::array<Value, 4> words;
        std::size_t count = 0;
        bool inherit = false;
        ValueWordView word;
        for (std::size_t at = 0; nextValueWord(valueText, at, word);) {
            if (count == words.size())
                return false;
            Value unit = values::stringToUnit(word.text);
            bool refused = false;
            if (!shorthand.prototypeHolder().keepsAsGiven(unit, refused) || refused)
                return false;
            // A value object kept unrefused prints its word as written: the word says whether it
            // is "inherit".
            inherit = inherit || foundation::equalsIgnoringAsciiCase(word.text, "inherit");
            words[count++] = std::move(unit);
        }
        if (count == 0 || (count > 1 && inherit))
            return false;
        expandWords(shorthand, std::span<const Value>(words.data(), count), true, singles);
        return true;
    }

private:
    // The classes of the one-value form and of the sides top, bottom, right, left.
    enum Side : std::size_t { all, top, bottom, right, left, sideCount };

    template <typename Pointer>
    std::optional<std::vector<Pointer>> expandInto() const
    {
        const std::span<const Value> words = storedWords();
        if (!isPlaceable(words))
            return std::nullopt;
        std::vector<Pointer> expanded;
        expandWords(propertyClass(), words, !holder().refusedSomething(), expanded);
        return expanded;
    }

    // The one-value form holding the one word, or the four sides holding theirs, added to
    // `expanded`. `admittedWhole` says that the shorthand's holder admitted every word as it is.
    template <typename Pointer>
    static void expandWords(const PropertyClass& shorthand, std::span<const Value> words, bool admittedWhole,
                            std::vector<Pointer>& expanded)
    {
        const Sides& sides = sideClasses(shorthand);
        // Words that the shorthand's holder admitted whole are admitted as they are by a side that
        // admits what it does.
        const auto side = [&](Side which, const Value& word) {
            return makeSide<Pointer>(sides.classes[which], word, admittedWhole && sides.admitsAsShorthand[which]);
        };
        if (words.size() == 1) {
            expanded.push_back(side(all, words[0]));
            return;
        }
        const Value& topWord = words[0];
        const Value& rightWord = words[1];
        const Value& bottomWord = words.size() > 2 ? words[2] : topWord;
        const Value& leftWord = words.size() > 3 ? words[3] : rightWord;
        expanded.reserve(expanded.size() + 4);
        expanded.push_back(side(top, topWord));
        expanded.push_back(side(bottom, bottomWord));
        expanded.push_back(side(right, rightWord));
        expanded.push_back(side(left, leftWord));
    }

    // The words as the holder keeps them: each converted and checked on its own.
    std::span<const Value> storedWords() const
    {
        const Value& value = holder().storedValue();
        if (value.isList())
            return value.asList();
        return std::span<const Value>(&value, 1);
    }

    // Outside one to four words, or with "inherit" among others, no side can take the words and a
    // browser ignores the declaration: reading keeps it as written.
    static bool isPlaceable(std::span<const Value> words)
    {
        if (words.empty() || words.size() > 4)
            return false;
        return words.size() == 1 || std::none_of(words.begin(), words.end(), [](const Value& word) {
                   if (word.isText())
                       return foundation::equalsIgnoringAsciiCase(word.asText(), "inherit");
                   // Printed into a text kept for the next word: asked of every word read.
                   thread_local std::string printed;
                   printed.clear();
                   appendPrintedText(printed, word);
                   return foundation::equalsIgnoringAsciiCase(printed, "inherit");
               });
    }

    // The classes of the one-value form and the sides, and for each whether it is a plain standard
    // member whose holder admits the values this class's holder admits, and no others.
    struct Sides {
        std::array<const PropertyClass*, sideCount> classes{};
        std::array<bool, sideCount> admitsAsShorthand{};
    };

    // "CSS Margin Property" and " Top" make "CSS Margin Top Property"; asked once for each of the
    // two shorthands.
    static const Sides& sideClasses(const PropertyClass& shorthand)
    {
        thread_local std::vector<std::pair<const PropertyClass*, Sides>> known;
        for (const auto& [asked, sides] : known)
            if (asked == &shorthand)
                return sides;
        Sides sides;
        constexpr std::array<std::string_view, sideCount> sideNames{" All", " Top", " Bottom", " Right", " Left"};
        const ValueSet* ownSet = shorthand.prototypeHolder().valueSet();
        for (std::size_t side = 0; side < sideCount; ++side) {
            std::string name(shorthand.className());
            name.insert(name.size() - std::string_view(" Property").size(), sideNames[side]);
            const PropertyClass* sideClass = findPropertyClass(name);
            sides.classes[side] = sideClass;
            const ValueSet* sideSet = sideClass ? sideClass->prototypeHolder().valueSet() : nullptr;
            sides.admitsAsShorthand[side] = sideClass && sideClass->isPlainStandard() && ownSet && sideSet &&
                                            std::ranges::equal(ownSet->items(), sideSet->items());
        }
        return known.emplace_back(&shorthand, sides).second;
    }

    // A side holding one word of the shorthand. The word was converted and checked as the side
    // converts its text, and prints that text back (it was admitted exactly): a side whose holder
    // admits it takes it as it is, any other reads its printed text. `admitted` says that the side
    // admits the word unasked.
    template <typename Pointer>
    static Pointer makeSide(const PropertyClass* sideClass, const Value& word, bool admitted)
    {
        if (!sideClass)
            return nullptr;
        if (admitted)
            return makeHoldingAdmitted<Pointer>(*sideClass, word);
        bool refused = false;
        Value admittedWord = sideClass->prototypeHolder().coerceToValue(word, refused);
        if (sideClass->isPlainStandard() && !refused)
            return makeHoldingAdmitted<Pointer>(*sideClass, std::move(admittedWord));
        Pointer side;
        if constexpr (std::is_same_v<Pointer, std::shared_ptr<CssProperty>>)
            side = sideClass->makeShared();
        else
            side = sideClass->make();
        side->setValue(printedText(word));
        return side;
    }
};

} // namespace
} // namespace vellicor::values

VELLICOR_PROPERTY_FAMILY(margin_padding)
{
    using namespace vellicor::values;
    const ValueSet margins{"auto", "CSS Length", "CSS Percentage", "integer", "inherit"};
    const ValueSet paddings{"CSS Length", "CSS Percentage", "integer", "inherit"};
    registry.add<CssBoxShorthandProperty>(
        {.cssName = "margin", .valueSet = margins, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard({.className = "CSS Margin All Property",
                          .printedForm = "margin: ^0",
                          .valueSet = margins,
                          .initialValue = "auto",
                          .defaultValue = "auto"});
    registry.addStandard(
        {.cssName = "margin-top", .valueSet = margins, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard(
        {.cssName = "margin-right", .valueSet = margins, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard(
        {.cssName = "margin-bottom", .valueSet = margins, .initialValue = "auto", .defaultValue = "auto"});
    registry.addStandard(
        {.cssName = "margin-left", .valueSet = margins, .initialValue = "auto", .defaultValue = "auto"});
    registry.add<CssBoxShorthandProperty>(
        {.cssName = "padding", .valueSet = paddings, .initialValue = "", .defaultValue = ""});
    registry.addStandard({.className = "CSS Padding All Property",
                          .printedForm = "padding: ^0",
                          .valueSet = paddings,
                          .initialValue = "",
                          .defaultValue = ""});
    registry.addStandard({.cssName = "padding-top", .valueSet = paddings, .initialValue = "", .defaultValue = ""});
    registry.addStandard({.cssName = "padding-right", .valueSet = paddings, .initialValue = "", .defaultValue = ""});
    registry.addStandard({.cssName = "padding-bottom", .valueSet = paddings, .initialValue = "", .defaultValue = ""});
    registry.addStandard({.cssName = "padding-left", .valueSet = paddings, .initialValue = "", .defaultValue = ""});
}
