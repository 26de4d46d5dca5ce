#include "model/values/css_standard_property.h"

#include <algorithm>

#include "foundation/message_catalogue.h"
#include "model/values/value_words.h"

namespace vellicor::values {

CssStandardProperty::CssStandardProperty(const PropertyClass& propertyClass)
    : class_(&propertyClass), holder_(propertyClass.prototypeHolder())
{ }

std::unique_ptr<CssProperty> CssStandardProperty::clone() const { return std::make_unique<CssStandardProperty>(*this); }

void CssStandardProperty::appendPrintedForm(std::string& out, std::string_view valueText) const
{
    appendFilledForm(out, class_->printedForm(), 1, [&](std::size_t) { out += valueText; });
}

void CssStandardProperty::appendValueText(std::string& out) const
{
    // The held value itself: getStringValue() would first copy it with its objects made texts.
    if (text_)
        out += *text_;
    else
        appendPrintedText(out, holder_.storedValue());
}

void CssStandardProperty::appendValue(std::string& out) const
{
    appendFilledForm(out, class_->printedForm(), 1, [&](std::size_t) { appendValueText(out); });
}

CssProperty& CssStandardProperty::setValue(std::string_view valueText)
{
    text_.reset();
    holder_.setValue(stringToUnit(valueText));
    return *this;
}

Value CssStandardProperty::getStringValue() const
{
    if (text_)
        return Value(*text_);
    return holder_.getValue();
}

void CssStandardProperty::setConvertedValue(const Value& value)
{
    text_.reset();
    holder_.setValue(value);
}

bool CssStandardProperty::refusedSomething() const { return !text_ && holder_.refusedSomething(); }

CssProperty& CssWordListProperty::setValue(std::string_view valueText)
{
    std::vector<Value> words;
    for (const std::string& word : valueWords(valueText))
        words.push_back(stringToUnit(word));
    setConvertedValue(Value(std::move(words)));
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
