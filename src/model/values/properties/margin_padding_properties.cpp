// Margin and padding: the shorthands, which a declaration replaces at once by their one-value
// form or their four sides; the sides; and the one-value forms (which stand for all four sides
// and which no CSS name leads to).

#include <algorithm>
#include <iterator>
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
        return !isPlaceable(sideTexts()) || CssStandardProperty::refusedSomething();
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
    template <typename Pointer>
    std::optional<std::vector<Pointer>> expandInto() const
    {
        const std::vector<Value> texts = sideTexts();
        if (!isPlaceable(texts))
            return std::nullopt;
        std::vector<Pointer> expanded;
        if (texts.size() == 1) {
            expanded.push_back(makeSide<Pointer>(" All"));
            expanded.back()->setValue(printedText(texts[0]));
            return expanded;
        }
        const std::string top = printedText(texts[0]);
        const std::string right = printedText(texts[1]);
        const std::string bottom = texts.size() > 2 ? printedText(texts[2]) : top;
        const std::string left = texts.size() > 3 ? printedText(texts[3]) : right;
        const std::pair<std::string_view, std::string> sides[] = {
            {" Top", top}, {" Bottom", bottom}, {" Right", right}, {" Left", left}};
        expanded.reserve(std::size(sides));
        for (const auto& [side, text] : sides) {
            expanded.push_back(makeSide<Pointer>(side));
            expanded.back()->setValue(text);
        }
        return expanded;
    }

    std::vector<Value> sideTexts() const
    {
        const Value value = getStringValue();
        return value.isList() ? value.asList() : std::vector<Value>{value};
    }

    // Outside one to four words, or with "inherit" among others, no side can take the words and a
    // browser ignores the declaration: reading keeps it as written.
    static bool isPlaceable(const std::vector<Value>& texts)
    {
        if (texts.empty() || texts.size() > 4)
            return false;
        return texts.size() == 1 || std::none_of(texts.begin(), texts.end(), [](const Value& text) {
                   return foundation::equalsIgnoringAsciiCase(printedText(text), "inherit");
               });
    }

    // "CSS Margin Property" and " Top" make "CSS Margin Top Property".
    template <typename Pointer>
    Pointer makeSide(std::string_view side) const
    {
        std::string name(className());
        name.insert(name.size() - std::string_view(" Property").size(), side);
        const PropertyClass* sideClass = findPropertyClass(name);
        if (!sideClass)
            return nullptr;
        if constexpr (std::is_same_v<Pointer, std::shared_ptr<CssProperty>>)
            return sideClass->makeShared();
        else
            return sideClass->make();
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
