/*
 * Splits the text of one text-shadow effect into words, converts each and hands them to three
 * length holders and a colour holder, which refuse what is not of their kind. Storing also settles
 * whether the text was held exactly. Printing and the validity test read the holders back, so a
 * refused word shows there as an empty part.
 */
#include "model/values/css_shadow_effect.h"

#include <algorithm>
#include <vector>

#include "foundation/list_routines.h"
#include "model/values/css_property.h"
#include "model/values/value_words.h"

namespace vellicor::values {

const foundation::ClassInfo CssShadowEffect::kClassInfo{"CSS Shadow Effect", nullptr};

namespace {

CssValue colorPart()
{
    // The holder is given the set's address, so the set must outlive it.
    static const ValueSet colors{"CSS Color"};
    return CssValue("", &colors, "");
}

CssValue lengthPart()
{
    static const ValueSet lengths{"CSS Length"};
    return CssValue("", &lengths, "");
}

bool isColor(const Value& value)
{
    return value.isObject() && foundation::isOrIsADescendent(&value.asObject(), "CSS Color");
}

} // namespace

CssShadowEffect::CssShadowEffect() : color_(colorPart()), top_(lengthPart()), left_(lengthPart()), blur_(lengthPart())
{ }

void CssShadowEffect::setValue(std::string_view text)
{
    std::vector<Value> words;
    for (const ValueWord& word : splitValueWords(text))
        words.push_back(stringToUnit(word.text));
    const std::size_t count = words.size();
    // Padding to four gives every pointer below a target; count still tells how many words were
    // written.
    words.resize(std::max<std::size_t>(count, 4), Value(""));
    const Value *top = &words[0], *left = &words[1], *blur = &words[2], *color = &words[3];
    // A colour stands first or last in CSS; one third with a fourth word after it is neither.
    bool misplaced = false;
    if (isColor(words[0])) {
        top = &words[1], left = &words[2], blur = &words[3], color = &words[0];
    } else if (isColor(words[2])) {
        // '1px 2px red 3px' gives blur 3px but is misplaced; with three words blur takes the empty
        // padding.
        blur = &words[3], color = &words[2];
        misplaced = count > 3;
    }
    setTop(*top);
    setColor(*color);
    setBlur(*blur);
    setLeft(*left);
    const bool refused = top_.refusedSomething() || left_.refusedSomething() || blur_.refusedSomething() ||
                         color_.refusedSomething();
    // A fifth word reaches no holder, so only the count reveals it.
    exact_ = count <= 4 && !misplaced && !refused;
}

std::string CssShadowEffect::getValue() const
{
    std::vector<std::string> parts;
    for (const CssValue* part : {&top_, &left_, &blur_, &color_}) {
        std::string printed = printedText(part->getValue());
        if (!printed.empty())
            parts.push_back(std::move(printed));
    }
    return foundation::listToString(parts, " ");
}

bool CssShadowEffect::isValid() const
{
    int lengths = 0;
    for (const CssValue* part : {&top_, &left_, &blur_})
        lengths += printedText(part->getValue()).empty() ? 0 : 1;
    // 'red 1px' fills top alone, which counts one and is not valid.
    return lengths >= 2;
}

std::string CssShadowEffect::getTop() const { return printedText(top_.getValue()); }
std::string CssShadowEffect::getLeft() const { return printedText(left_.getValue()); }
std::string CssShadowEffect::getBlur() const { return printedText(blur_.getValue()); }
std::string CssShadowEffect::getColor() const { return printedText(color_.getValue()); }

} // namespace vellicor::values
