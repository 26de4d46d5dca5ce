#include "model/values/css_property.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "foundation/text_routines.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/css_rectangle.h"
#include "model/values/css_standard_property.h"
#include "model/values/css_unit.h"
#include "model/values/css_value.h"
#include "model/values/property_pool.h"
#include "model/values/property_reading.h"
#include "model/values/property_table.h"
#include "model/values/value_recognisers.h"

namespace vellicor::values {

const foundation::ClassInfo CssProperty::kClassInfo{"CSS Property", nullptr};
const foundation::ClassInfo CssGenericProperty::kClassInfo{"CSS Generic Property", &CssProperty::kClassInfo};

namespace {

template <typename Unit>
Value makeUnit(std::string_view text)
{
    // A value read with its declaration block takes its room from the property blocks, and is
    // shared with every other of its kind and text read with it.
    return sharedWhileReading(&Unit::kClassInfo, text, [text] {
        auto unit = makePooled<Unit>();
        unit->setValue(text);
        return Value(std::move(unit));
    });
}

// A colour of a text that stringIsColor() has found one: the colour keeps it as its setValue()
// would, without asking again.
Value makeColor(std::string_view text)
{
    return sharedWhileReading(&CssColor::kClassInfo, text, [text] {
        auto color = makePooled<CssColor>();
        color->storeText(text);
        return Value(std::move(color));
    });
}

} // namespace

Value stringToUnit(std::string_view text)
{
    // The first byte rules out most kinds at once: a number, a length and a page size begin with
    // neither a letter nor "#"; of the kinds that begin with a letter, rgb() and rect() begin with
    // "r" and a URL with "u". Only a percentage may hold its "%" anywhere. The order below is kept
    // wherever two kinds could both read a text.
    const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text.front());
    const unsigned char lower = first | 0x20;
    const bool letter = lower >= 'a' && lower <= 'z';
    if ((letter && lower != 'r' && lower != 'u') || first == '#') {
        if (letter ? stringIsColorKeyword(text) : stringIsHashColor(text))
            return makeColor(text);
        if (stringIsPercentage(text))
            return makeUnit<CssPercentage>(text);
        return Value(text);
    }
    if (readsAsNumber(text))
        return Value(text);
    if (letter) {
        if (stringIsColor(text))
            return makeColor(text);
        if (stringIsShape(text))
            return makeUnit<CssRectangle>(text);
        // A URL before a percentage: 'url(a%20b.gif)' is a URL.
        if (stringIsUrl(text))
            return makeUnit<CssUrl>(text);
    }
    if (stringIsPercentage(text))
        return makeUnit<CssPercentage>(text);
    if (stringIsLength(text))
        return makeUnit<CssLength>(text);
    if (stringIsSize(text))
        return makeUnit<CssSize>(text);
    return Value(text);
}

namespace {

// Reads a declaration's name and value text, both trimmed as CSS trims, into a property of the
// name's class, or into a generic property that `makeGeneric` gives; Pointer is the owning pointer
// the reader wants.
template <typename Pointer, typename MakeGeneric>
Pointer parseDeclaration(const PropertyClass* propertyClass, std::string_view name, std::string_view valueText,
                         MakeGeneric makeGeneric)
{
    const auto make = [](const PropertyClass& propertyClass) {
        if constexpr (std::is_same_v<Pointer, std::shared_ptr<CssProperty>>)
            return propertyClass.makeShared();
        else
            return propertyClass.make();
    };
    if (propertyClass && propertyClass->isPlainStandard()) {
        // A plain standard member reads a value as the general conversion checked by its holder,
        // which the class's prototype answers alike: a value it refuses (a var(), a length in
        // units it does not know) goes to the generic property without a property made for nothing.
        bool refused = false;
        Value unit = values::stringToUnit(valueText);
        if (propertyClass->prototypeHolder().keepsAsGiven(unit, refused) && !refused)
            return makeHoldingAdmitted<Pointer>(*propertyClass, std::move(unit));
    } else if (propertyClass) {
        Pointer property = make(*propertyClass);
        property->setValue(valueText);
        if (!property->refusedSomething())
            return property;
    }
    auto generic = makeGeneric();
    generic->setValue(valueText);
    generic->setName(name);
    return generic;
}

} // namespace

std::unique_ptr<CssProperty> CssProperty::parse(std::string_view declarationText)
{
    const auto colon = declarationText.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return nullptr;
    // Both are views into the declaration's text: the property copies what it keeps. Both are
    // trimmed as CSS trims: white space that a backslash escapes stays. A name '\ ' printed
    // without its blank would escape the colon after it; a value '"a\' with a line end is a string
    // that goes on, and printed without that line end it would take in the "}".
    const std::string_view name = syntax::trimCssWhitespace(declarationText.substr(0, colon));
    return parseDeclaration<std::unique_ptr<CssProperty>>(findPropertyClassByName(name), name,
                                                          syntax::trimCssWhitespace(declarationText.substr(colon + 1)),
                                                          [] { return std::make_unique<CssGenericProperty>(); });
}

std::shared_ptr<CssProperty> parseSharedProperty(std::string_view name, std::string_view valueText)
{
    return parseDeclaration<std::shared_ptr<CssProperty>>(findPropertyClassByName(name), name, valueText,
                                                          [] { return makePooled<CssGenericProperty>(); });
}

std::shared_ptr<CssProperty> parseSharedProperty(std::string_view name, std::string_view valueText,
                                                 std::vector<std::shared_ptr<CssProperty>>& singles)
{
    const PropertyClass* propertyClass = findPropertyClassByName(name);
    if (propertyClass && propertyClass->singlesReader() &&
        propertyClass->singlesReader()(*propertyClass, valueText, singles))
        return nullptr;
    return parseDeclaration<std::shared_ptr<CssProperty>>(propertyClass, name, valueText,
                                                          [] { return makePooled<CssGenericProperty>(); });
}

void CssProperty::setRareComment(std::string comment)
{
    if (!rare_)
        rare_ = std::make_unique<Rare>();
    rare_->comment = std::move(comment);
    if (rare_->comment.empty() && !rare_->keptText)
        rare_.reset();
}

void CssProperty::keepText(std::string text)
{
    if (!rare_)
        rare_ = std::make_unique<Rare>();
    rare_->keptText = std::move(text);
}

void CssProperty::forgetRareKeptText()
{
    rare_->keptText.reset();
    if (rare_->comment.empty())
        rare_.reset();
}

Value CssProperty::stringToUnit(std::string_view text) const { return values::stringToUnit(text); }

std::string CssProperty::getWrittenName() const
{
    std::string text = getValue();
    text.resize(std::min(text.find(':'), text.size()));
    return text;
}

std::optional<std::vector<std::unique_ptr<CssProperty>>> CssProperty::expandProperties() const { return std::nullopt; }

std::optional<std::vector<std::shared_ptr<CssProperty>>> CssProperty::expandSharedProperties() const
{
    auto singles = expandProperties();
    if (!singles)
        return std::nullopt;
    return std::vector<std::shared_ptr<CssProperty>>(std::make_move_iterator(singles->begin()),
                                                     std::make_move_iterator(singles->end()));
}

void CssGenericProperty::appendValue(std::string& out) const
{
    // Most declarations of a framework's style sheet print here: one growth of the text and two
    // copies cost a third of three appends.
    const std::string_view name = name_.view();
    const std::string_view value = value_.view();
    const std::size_t at = out.size();
    out.resize(at + name.size() + 2 + value.size());
    char* to = out.data() + at;
    if (!name.empty())
        std::memcpy(to, name.data(), name.size());
    to += name.size();
    *to++ = ':';
    *to++ = ' ';
    if (!value.empty())
        std::memcpy(to, value.data(), value.size());
}

std::string CssGenericProperty::getWrittenName() const
{
    // The text is the name, a colon and the value.
    const std::string_view name = name_.view();
    return std::string(name.substr(0, name.find(':')));
}

CssProperty& CssGenericProperty::setValue(std::string_view valueText)
{
    value_ = syntax::SharedText::of(valueText);
    return *this;
}

} // namespace vellicor::values
