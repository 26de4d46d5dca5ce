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

private:
    // The classes of the one-value form and of the sides top, bottom, right, left.
    enum Side : std::size_t { all, top, bottom, right, left, sideCount };

    template <typename Pointer>
    std::optional<std::vector<Pointer>> expandInto() const
    {
        const std::span<const Value> words = storedWords();
        if (!isPlaceable(words))
            return std::nullopt;
        const auto& classes = sideClasses();
        std::vector<Pointer> expanded;
        if (words.size() == 1) {
            expanded.push_back(makeSide<Pointer>(classes[all], words[0]));
            return expanded;
        }
        const Value& topWord = words[0];
        const Value& rightWord = words[1];
        const Value& bottomWord = words.size() > 2 ? words[2] : topWord;
        const Value& leftWord = words.size() > 3 ? words[3] : rightWord;
        expanded.reserve(4);
        expanded.push_back(makeSide<Pointer>(classes[top], topWord));
        expanded.push_back(makeSide<Pointer>(classes[bottom], bottomWord));
        expanded.push_back(makeSide<Pointer>(classes[right], rightWord));
        expanded.push_back(makeSide<Pointer>(classes[left], leftWord));
        return expanded;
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
                   return foundation::equalsIgnoringAsciiCase(word.isText() ? word.asText() : printedText(word),
                                                              "inherit");
               });
    }

    // "CSS Margin Property" and " Top" make "CSS Margin Top Property"; asked once for each of the
    // two shorthands.
    const std::array<const PropertyClass*, sideCount>& sideClasses() const
    {
        thread_local std::vector<std::pair<const PropertyClass*, std::array<const PropertyClass*, sideCount>>> known;
        const PropertyClass* shorthand = &propertyClass();
        for (const auto& [asked, classes] : known)
            if (asked == shorthand)
                return classes;
        std::array<const PropertyClass*, sideCount> classes{};
        constexpr std::array<std::string_view, sideCount> sideNames{" All", " Top", " Bottom", " Right", " Left"};
        for (std::size_t side = 0; side < sideCount; ++side) {
            std::string name(className());
            name.insert(name.size() - std::string_view(" Property").size(), sideNames[side]);
            classes[side] = findPropertyClass(name);
        }
        return known.emplace_back(shorthand, classes).second;
    }

    // A side holding one word of the shorthand. The word was converted and checked as the side
    // converts its text, and prints that text back (it was admitted exactly): a side whose holder
    // admits it takes it as it is, any other reads its printed text.
    template <typename Pointer>
    static Pointer makeSide(const PropertyClass* sideClass, const Value& word)
    {
        if (!sideClass)
            return nullptr;
        Pointer side;
        if constexpr (std::is_same_v<Pointer, std::shared_ptr<CssProperty>>)
            side = sideClass->makeShared();
        else
            side = sideClass->make();
        bool refused = false;
        Value admitted = sideClass->prototypeHolder().coerceToValue(word, refused);
        if (sideClass->isPlainStandard() && !refused)
            static_cast<CssStandardProperty&>(*side).storeAdmitted(std::move(admitted));
        else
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
