#include "model/values/css_standard_property.h"

#include <algorithm>
#include <iterator>

#include "foundation/message_catalogue.h"
#include "model/values/value_words.h"

namespace vellicor::values {

CssStandardProperty::CssStandardProperty(const PropertyClass& propertyClass) : holder_(propertyClass.prototypeHolder())
{ }

CssStandardProperty::CssStandardProperty(const PropertyClass& propertyClass, Value admitted)
    : holder_(propertyClass.prototypeHolder(), std::move(admitted))
{ }

std::unique_ptr<CssProperty> CssStandardProperty::clone() const { return std::make_unique<CssStandardProperty>(*this); }

void CssStandardProperty::appendPrintedForm(std::string& out, std::string_view valueText) const
{
    appendFilledForm(out, propertyClass().printedForm(), 1, [&](std::size_t) { out += valueText; });
}

void CssStandardProperty::appendValueText(std::string& out) const
{
    // The held value itself: getStringValue() would first copy it with its objects made texts.
    if (const std::string* kept = keptText())
        out += *kept;
    else
        appendPrintedText(out, holder_.storedValue());
}

void CssStandardProperty::appendValue(std::string& out) const
{
    appendFilledForm(out, propertyClass().printedForm(), 1, [&](std::size_t) { appendValueText(out); });
}

std::string CssStandardProperty::getWrittenName() const
{
    const std::string_view form = propertyClass().printedForm();
    const std::size_t value = form.find("^0");
    const std::string_view before = form.substr(0, value);
    if (const std::size_t colon = before.find(':'); colon != std::string_view::npos)
        return std::string(before.substr(0, colon));
    // A form whose colon, if any, comes only after the value.
    return value == std::string_view::npos ? std::string(form) : CssProperty::getWrittenName();
}

CssProperty& CssStandardProperty::setValue(std::string_view valueText)
{
    storeConverted(stringToUnit(valueText));
    return *this;
}

Value CssStandardProperty::getStringValue() const
{
    if (const std::string* kept = keptText())
        return Value(*kept);
    return holder_.getValue();
}

void CssStandardProperty::setConvertedValue(const Value& value) { storeConverted(value); }

void CssStandardProperty::storeConverted(Value value)
{
    forgetKeptText();
    holder_.setValue(std::move(value));
}

bool CssStandardProperty::refusedSomething() const { return !keptText() && holder_.refusedSomething(); }

CssProperty& CssWordListProperty::setValue(std::string_view valueText)
{
    // The words are gathered in a list kept for the next value, so that the list stored has
    // exactly their room; a value read while this one is being read finds it taken and starts its own.
    thread_local std::vector<Value> spareWords;
    std::vector<Value> gathered;
    gathered.swap(spareWords);
    gathered.clear();
    forEachValueWord(valueText, [&](const ValueWordView& word) { gathered.push_back(stringToUnit(word.text)); });
    std::vector<Value> words(std::make_move_iterator(gathered.begin()), std::make_move_iterator(gathered.end()));
    gathered.clear();
    spareWords.swap(gathered);
    // No class below this one converts a list of its own: the list goes to the holder uncopied.
    storeConverted(Value(std::move(words)));
    return *this;
}

bool CssWordListProperty::refusedSomething() const
{
    const Value& words = holder().storedValue();
    const bool loneKeywordAmongOthers =
        words.isList() && words.asList().size() > 1 &&
        std::any_of(words.asList().begin(), words.asList().end(), [](const Value& word) {
            return word.isText() && equalsAnyKeyword(word.asText(), {"inherit", "none"});
        });
    return loneKeywordAmongOthers || CssStandardProperty::refusedSomething();
}

} // namespace vellicor::values
