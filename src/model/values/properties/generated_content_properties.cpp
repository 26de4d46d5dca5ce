// content, quotes, counter-increment, counter-reset and marker-offset. The first four hold lists
// (content items, quote pairs, counter entries) and read and print them themselves.

#include "model/values/properties/generated_content_properties.h"

#include <algorithm>
#include <memory>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/values/css_standard_property.h"
#include "model/values/value_recognisers.h"
#include "model/values/value_words.h"

namespace vellicor::values {

namespace {

using foundation::equalsIgnoringAsciiCase;

bool isCssContentItem(const ValueWordView& word)
{
    if (word.kind == ValueWord::Kind::String)
        return word.closed;
    return stringIsContentKeyword(word.text) || isFunctionCall(word, "url") || isFunctionCall(word, "attr") ||
           isFunctionCall(word, "counter") || isFunctionCall(word, "counters");
}

// Gives `take` the text of each content item of `text`, in order. `keepWords`: a word that is no
// item stays the word it was, else it is made a string. Answers whether every item is one CSS
// reads in a content value: no word was made a string, and none is kept that only begins like a
// function ('urlx', an unclosed 'attr(x' or string).
template <typename Take>
bool forEachContentItem(std::string_view text, bool keepWords, Take take)
{
    bool asCssReadsThem = true;
    forEachValueWord(text, [&](const ValueWordView& word) {
        const std::string_view w = word.text;
        asCssReadsThem = asCssReadsThem && isCssContentItem(word);
        if (keepWords || word.kind == ValueWord::Kind::String || stringIsAttr(w) || stringIsUrl(w) ||
            stringIsCounter(w) || stringIsContentKeyword(w))
            take(w);
        else
            take(std::string_view(foundation::enquoteString(w)));
    });
    return asCssReadsThem;
}

// The content of a string word between its quotes, written as the content of a double-quoted
// string; `exact` is cleared when the word was no closed string.
std::string stringContent(const ValueWord& word, bool& exact)
{
    if (word.kind != ValueWord::Kind::String || !word.closed) {
        exact = false;
        return foundation::dequote(word.text);
    }
    const char quote = word.text.front();
    const std::string_view inner = std::string_view(word.text).substr(1, word.text.size() - 2);
    if (quote == '"')
        return std::string(inner);
    std::string content;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\\' && i + 1 < inner.size()) {
            content += inner.substr(i++, 2);
            continue;
        }
        if (inner[i] == '"')
            content += '\\';
        content += inner[i];
    }
    return content;
}

// A property whose value text is read by a routine of its own; `exact` says whether the value
// holds all that its text said.
class CssListValuedProperty : public CssStandardProperty {
public:
    using CssStandardProperty::CssStandardProperty;

    CssProperty& setValue(std::string_view valueText) override
    {
        bool exact = true;
        // The value read is this property's to keep: stored as setConvertedValue() stores it, but
        // without a copy of its list.
        storeConverted(read(valueText, exact));
        exact_ = exact;
        return *this;
    }
    void setConvertedValue(const Value& value) override
    {
        CssStandardProperty::setConvertedValue(value);
        exact_ = true;
    }
    // The holder admits every value, and the units it keeps of items only print their text back
    // (a string holding "%" is kept as a percentage); read() alone judges what the text said.
    bool refusedSomething() const override { return !exact_; }

protected:
    virtual Value read(std::string_view valueText, bool& exact) const = 0;

private:
    bool exact_ = true;
};

class CssContentProperty final : public foundation::KelKind<CssContentProperty, CssListValuedProperty> {
public:
    using KelKind::KelKind;

protected:
    Value read(std::string_view valueText, bool& exact) const override
    {
        if (valueText.empty() || equalsIgnoringAsciiCase(valueText, "inherit"))
            return Value(valueText);
        std::vector<Value> items;
        exact = forEachContentItem(valueText, false,
                                   [&](std::string_view item) { items.push_back(stringToUnit(item)); });
        return Value(std::move(items));
    }
};

class CssQuotesProperty final : public foundation::KelKind<CssQuotesProperty, CssListValuedProperty> {
public:
    using KelKind::KelKind;

    void appendValue(std::string& out) const override
    {
        const Value value = getStringValue();
        if (!value.isList()) {
            appendPrintedForm(out, printedText(value));
            return;
        }
        std::vector<std::string> strings;
        for (const Value& pair : value.asList()) {
            if (!pair.isList()) {
                strings.push_back(quoteStringContent(printedText(pair)));
                continue;
            }
            for (const Value& text : pair.asList())
                strings.push_back(quoteStringContent(printedText(text)));
        }
        appendPrintedForm(out, foundation::listToString(strings, " "));
    }

protected:
    Value read(std::string_view valueText, bool& exact) const override
    {
        const std::vector<ValueWord> words = splitValueWords(valueText);
        if (words.size() <= 1)
            return Value(valueText);
        // A word left over without its closing partner is dropped.
        exact = words.size() % 2 == 0;
        std::vector<Value> pairs;
        for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
            const std::string open = stringContent(words[i], exact);
            const std::string close = stringContent(words[i + 1], exact);
            pairs.push_back(Value(std::vector<Value>{Value(open), Value(close)}));
        }
        return Value(std::move(pairs));
    }
};

class CssCounterProperty final : public foundation::KelKind<CssCounterProperty, CssListValuedProperty> {
public:
    using KelKind::KelKind;

protected:
    // The empty number of a last counter without one is no word: it leaves no blank at the end of
    // the value ('counter-reset: item' stays so, not 'item ' before the ";").
    void appendValueText(std::string& out) const override
    {
        const Value& entries = holder().storedValue();
        if (!entries.isList())
            return CssListValuedProperty::appendValueText(out);
        bool first = true;
        const auto append = [&](const Value& word) {
            if (word.isEmptyText())
                return;
            if (!first)
                out += ' ';
            first = false;
            appendPrintedText(out, word);
        };
        for (const Value& entry : entries.asList()) {
            if (!entry.isList())
                append(entry);
            else
                for (const Value& word : entry.asList())
                    append(word);
        }
    }

    // The entries are taken as they come; CSS reads only identifiers other than the keywords that
    // stand alone, each with an integer or none.
    Value read(std::string_view valueText, bool& exact) const override
    {
        Value entries = parseCounterValue(valueText);
        if (entries.isList())
            exact = std::all_of(entries.asList().begin(), entries.asList().end(), [](const Value& entry) {
                const std::vector<Value>& words = entry.asList();
                const std::string_view name = words[0].asText();
                return stringIsCssIdentifier(name) && !equalsAnyKeyword(name, {"none", "inherit"}) &&
                       (words.size() == 1 || words[1].isEmptyText() || readsAsInteger(words[1].asText()));
            });
        return entries;
    }
};

} // namespace

std::vector<std::string> contentStringToList(std::string_view text)
{
    std::vector<std::string> items;
    forEachContentItem(text, true, [&](std::string_view item) { items.emplace_back(item); });
    return items;
}

Value parseCounterValue(std::string_view text)
{
    if (text.empty() || equalsIgnoringAsciiCase(text, "none") || equalsIgnoringAsciiCase(text, "inherit"))
        return Value(text);
    std::vector<std::string> words;
    for (std::string& word : foundation::stringToList(text, " "))
        if (!word.empty())
            words.push_back(std::move(word));

    std::vector<Value> entries;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i + 1 == words.size())
            entries.push_back(Value(std::vector<Value>{Value(words[i]), Value("")}));
        else if (stringIsNumber(words[i + 1])) {
            entries.push_back(Value(std::vector<Value>{Value(words[i]), Value(words[i + 1])}));
            ++i;
        } else
            entries.push_back(Value(std::vector<Value>{Value(words[i])}));
    }
    return Value(std::move(entries));
}

std::string quoteStringContent(std::string_view content)
{
    // Given as the source of a double-quoted string, enquoting keeps its escapes and escapes only a
    // bare double quote, which can come from text typed in a view.
    return foundation::enquoteString("\"" + std::string(content) + "\"");
}

} // namespace vellicor::values

VELLICOR_PROPERTY_FAMILY(generated_content)
{
    using namespace vellicor::values;
    registry.add<CssContentProperty>({.cssName = "content", .initialValue = "", .defaultValue = ""});
    registry.add<CssQuotesProperty>({.cssName = "quotes", .initialValue = "", .defaultValue = ""});
    registry.add<CssCounterProperty>({.cssName = "counter-increment", .initialValue = "", .defaultValue = ""});
    registry.add<CssCounterProperty>({.cssName = "counter-reset", .initialValue = "", .defaultValue = ""});
    registry.addStandard({.cssName = "marker-offset",
                          .valueSet = ValueSet{"auto", "CSS Length", "inherit"},
                          .initialValue = "",
                          .defaultValue = ""});
}
