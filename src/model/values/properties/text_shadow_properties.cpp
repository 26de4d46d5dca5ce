// "text-shadow", the one property whose value is a list of shadow effects.

#include "model/values/properties/text_shadow_properties.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/list_routines.h"
#include "model/values/css_shadow_effect.h"
#include "model/values/value_words.h"

namespace vellicor::values {

namespace {

bool isEffect(const Value& value)
{
    return value.isObject() && foundation::isOrIsADescendent(&value.asObject(), CssShadowEffect::kClassInfo.name);
}

} // namespace

CssProperty& CssTextShadowProperty::setValue(std::string_view valueText)
{
    const std::vector<std::string> texts = splitValueAtCommas(valueText);
    if (texts.size() == 1 && texts.front().empty()) {
        setConvertedValue(Value(""));
        return *this;
    }
    std::vector<Value> pieces;
    for (const std::string& piece : texts)
        pieces.push_back(stringToUnit(piece));
    setConvertedValue(Value(std::move(pieces)));
    return *this;
}

Value CssTextShadowProperty::getStringValue() const
{
    const Value value = CssStandardProperty::getStringValue();
    return value.isList() ? Value(printedText(value, ", ")) : value;
}

void CssTextShadowProperty::appendValueText(std::string& out) const
{
    const Value& pieces = holder().storedValue();
    if (!keepsText() && pieces.isList())
        appendPrintedText(out, pieces, ", ");
    else
        CssStandardProperty::appendValueText(out);
}

Value CssTextShadowProperty::stringToUnit(std::string_view text) const
{
    auto effect = std::make_shared<CssShadowEffect>();
    effect->setValue(text);
    if (effect->isValid())
        return Value(std::move(effect));
    // Any two lengths make a valid effect, so the general conversion never makes a page size here.
    return values::stringToUnit(text);
}

bool CssTextShadowProperty::refusedSomething() const
{
    const Value& pieces = holder().storedValue();
    const bool keywordAmongEffects = pieces.isList() && pieces.asList().size() > 1 &&
                                     !std::all_of(pieces.asList().begin(), pieces.asList().end(), isEffect);
    return keywordAmongEffects || CssStandardProperty::refusedSomething();
}

void CssTextShadowProperty::addValue(std::string_view effectText)
{
    const Value added = stringToUnit(effectText);
    if (!isEffect(added)) {
        setConvertedValue(added);
        return;
    }
    // CSS combines no keyword with effects: a "none" or "inherit" already there gives way.
    std::vector<std::string> pieces;
    const Value& current = holder().storedValue();
    if (current.isList())
        for (const Value& item : current.asList())
            if (isEffect(item))
                pieces.push_back(item.asObject().getValue());
    pieces.push_back(added.asObject().getValue());
    setValue(foundation::listToString(pieces, ", "));
}

void CssTextShadowProperty::changeValue(std::string_view effectText, std::size_t index)
{
    std::vector<std::string> pieces = printedItems(holder().storedValue());
    if (index < 1 || index > pieces.size())
        return;
    pieces[index - 1] = std::string(effectText);
    setValue(foundation::listToString(pieces, ", "));
}

void CssTextShadowProperty::removeValue(std::size_t index)
{
    std::vector<std::string> pieces = printedItems(holder().storedValue());
    if (index < 1 || index > pieces.size())
        return;
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index - 1));
    // An empty text-shadow value is no declaration a browser reads; without effects there is none.
    setValue(pieces.empty() ? std::string("none") : foundation::listToString(pieces, ", "));
}

} // namespace vellicor::values

VELLICOR_PROPERTY_FAMILY(text_shadow)
{
    using namespace vellicor::values;
    registry.add<CssTextShadowProperty>({.cssName = "text-shadow",
                                         .valueSet = ValueSet{"none", "inherit", "CSS Shadow Effect"},
                                         .initialValue = "none",
                                         .defaultValue = "none"});
}
