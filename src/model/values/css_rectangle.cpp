#include "model/values/css_rectangle.h"

#include <vector>

#include "foundation/list_routines.h"
#include "foundation/text_routines.h"
#include "model/values/css_property.h"

namespace vellicor::values {

const foundation::ClassInfo CssShape::kClassInfo{"CSS Shape", nullptr};
const foundation::ClassInfo CssRectangle::kClassInfo{"CSS Rectangle", &CssShape::kClassInfo};

namespace {

CssValue edge()
{
    static const ValueSet set{"auto", "CSS Length"};
    return CssValue("auto", &set, "auto");
}

} // namespace

CssRectangle::CssRectangle() : top_(edge()), left_(edge()), bottom_(edge()), right_(edge()) { }

void CssRectangle::setValue(std::string_view text)
{
    std::string_view inner = text;
    function_ = "rect";
    const auto open = inner.find('(');
    if (open != std::string_view::npos) {
        const std::string_view function = inner.substr(0, open);
        function_ = foundation::equalsIgnoringAsciiCase(function, "rect") ? std::string(function) : "rect";
        inner.remove_prefix(open + 1);
    }
    inner = inner.substr(0, inner.find(')'));

    std::vector<Value> edges;
    for (const std::string& word : foundation::stringToList(inner, " "))
        edges.push_back(stringToUnit(word));
    edges.resize(4, Value(""));
    setTop(edges[0]);
    setLeft(edges[3]);
    setBottom(edges[2]);
    setRight(edges[1]);
    // A rectangle prints its edges without the empty ones, so anything that does not come back
    // as written (an empty word, a refused edge, a fifth word, text around the brackets) changed
    // which edge is which or dropped something. An edge may also come back as written and still be
    // no length a browser reads ('--1px').
    exact_ = getValue() == text && !top_.refusedSomething() && !right_.refusedSomething() &&
             !bottom_.refusedSomething() && !left_.refusedSomething();
}

std::string CssRectangle::getValue() const
{
    std::vector<std::string> edges;
    for (const CssValue* edge : {&top_, &right_, &bottom_, &left_}) {
        std::string printed = printedText(edge->getValue());
        if (!printed.empty())
            edges.push_back(std::move(printed));
    }
    const std::string joined = foundation::listToString(edges, " ");
    return joined.empty() ? std::string() : function_ + "(" + joined + ")";
}

} // namespace vellicor::values
