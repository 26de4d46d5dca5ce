// Text direction, font-stretch, the width limits, the table properties and cursor: standard
// members but for cursor, which takes a list. Where a value is refused and replaced by the default,
// the default is one that CSS reads: font-stretch "normal", max-width "none", min-width "0" and
// cursor "auto".

#include <algorithm>
#include <string>
#include <vector>

#include "model/values/css_standard_property.h"
#include "model/values/css_unit.h"
#include "model/values/property_table.h"
#include "model/values/value_words.h"

namespace vellicor::values {
namespace {

bool isUrl(const Value& value)
{
    return value.isObject() && foundation::isOrIsADescendent(&value.asObject(), CssUrl::kClassInfo.name);
}

// "cursor": a keyword, or cursor files to try in turn before the keyword a browser falls back on
// ("url(hand.cur), pointer"). A list is stored as its pieces and printed joined by ", ".
class CssCursorProperty final : public foundation::KelKind<CssCursorProperty, CssStandardProperty> {
public:
    using KelKind::KelKind;

    CssProperty& setValue(std::string_view valueText) override
    {
        const std::vector<std::string> texts = splitValueAtCommas(valueText);
        if (texts.size() < 2)
            return CssStandardProperty::setValue(valueText);
        std::vector<Value> pieces;
        for (const std::string& piece : texts)
            pieces.push_back(stringToUnit(piece));
        setConvertedValue(Value(std::move(pieces)));
        return *this;
    }

    Value getStringValue() const override
    {
        const Value value = CssStandardProperty::getStringValue();
        return value.isList() ? Value(printedText(value, ", ")) : value;
    }

    // Only addresses before the last piece, and a keyword other than inherit last: a browser
    // ignores any other list.
    bool refusedSomething() const override
    {
        const Value& pieces = holder().storedValue();
        if (pieces.isList() && !keysAnAddressList(pieces.asList()))
            return true;
        return CssStandardProperty::refusedSomething();
    }

protected:
    void appendValueText(std::string& out) const override
    {
        const Value& pieces = holder().storedValue();
        if (!keepsText() && pieces.isList())
            appendPrintedText(out, pieces, ", ");
        else
            CssStandardProperty::appendValueText(out);
    }

private:
    static bool keysAnAddressList(const std::vector<Value>& pieces)
    {
        const Value& last = pieces.back();
        return std::all_of(pieces.begin(), pieces.end() - 1, isUrl) && last.isText() && !last.asText().empty() &&
               last.asText() != "inherit";
    }
};

} // namespace
} // namespace vellicor::values

VELLICOR_PROPERTY_FAMILY(other_css2)
{
    using namespace vellicor::values;
    const ValueSet widthLimits{"CSS Percentage", "CSS Length", "inherit"};
    const ValueSet spans{"integer", "inherit"};
    registry.addStandard({.cssName = "unicode-bidi",
                          .className = "CSS Bidi Property",
                          .valueSet = ValueSet{"normal", "embed", "bidi-override", "inherit"},
                          .initialValue = "",
                          .defaultValue = "normal"});
    registry.addStandard({.cssName = "direction",
                          .valueSet = ValueSet{"ltr", "rtl", "inherit"},
                          .initialValue = "",
                          .defaultValue = "ltr"});
    registry.addStandard({.cssName = "font-stretch",
                          .valueSet = ValueSet{"none", "inherit", "normal", "wider", "narrower", "ultra-condensed",
                                               "extra-condensed", "condensed", "semi-condensed", "semi-expanded",
                                               "expanded", "extra-expanded", "ultra-expanded"},
                          .initialValue = "",
                          .defaultValue = "normal"});
    registry.addStandard({.cssName = "max-width", .valueSet = widthLimits, .initialValue = "", .defaultValue = "none"});
    registry.addStandard({.cssName = "min-width", .valueSet = widthLimits, .initialValue = "", .defaultValue = "0"});
    registry.addStandard({.cssName = "border-collapse",
                          .valueSet = ValueSet{"collapse", "separate"},
                          .initialValue = "",
                          .defaultValue = ""});
    registry.addStandard({.cssName = "column-span", .valueSet = spans, .initialValue = "", .defaultValue = ""});
    registry.addStandard({.cssName = "row-span", .valueSet = spans, .initialValue = "", .defaultValue = ""});
    registry.addStandard(
        {.cssName = "table-layout", .valueSet = ValueSet{"auto", "fixed"}, .initialValue = "", .defaultValue = ""});
    registry.add<CssCursorProperty>(
        {.cssName = "cursor",
         .valueSet = ValueSet{"auto", "crosshair", "default", "pointer", "move", "e-resize", "ne-resize", "nw-resize",
                              "n-resize", "se-resize", "sw-resize", "s-resize", "w-resize", "text", "wait", "help",
                              "none", "CSS URL", "inherit"},
         .initialValue = "auto",
         .defaultValue = "auto"});
}
