// The border and outline properties: the edge shorthands with their three parts, and the
// single-part properties.

#include "model/values/properties/border_properties.h"

#include <array>

#include "foundation/list_routines.h"
#include "foundation/message_catalogue.h"
#include "foundation/text_routines.h"
#include "model/values/css_unit.h"
#include "model/values/property_table.h"
#include "model/values/value_recognisers.h"
#include "model/values/value_words.h"

namespace vellicor::values {

namespace {

// Reads, holds, merges and prints border and outline declarations, and registers their property
// classes. A shorthand text is cut into words, each converted to a value, sorted by kind into
// width, colour or style, and checked by that part's own holder; printing walks the parts in that
// fixed order. An edge also carries a flag saying that it stands for its width alone: expanding a
// one-edge width property sets it, while reading a text or giving the edge a style or colour
// clears it. Printing and merging both branch on that flag, so it must stay in step with the
// parts.
const ValueSet& edgeStyles()
{
    // Static because every edge's holder keeps the address of this set: it has to outlive them
    // all.
    static const ValueSet set{"none",   "dotted", "dashed", "solid",  "double",
                              "groove", "ridge",  "inset",  "outset", "inherit"};
    return set;
}

const ValueSet& edgeColors()
{
    static const ValueSet set{"CSS Color", "transparent", "inherit"};
    return set;
}

const ValueSet& edgeWidths()
{
    static const ValueSet set{"thin", "medium", "thick", "CSS Length", "integer", "inherit"};
    return set;
}

// Leaves out "inherit", which edgeWidths() admits: partOf() asks this set, so a bare "inherit"
// goes to the style and not to the width.
const ValueSet& widthKeywords()
{
    static const ValueSet set{"thin", "medium", "thick"};
    return set;
}

// Looks at the stored value, so a part holding a colour or length object is told apart without
// printing it.
bool isInherit(const CssValue& holder)
{
    const Value& stored = holder.storedValue();
    return stored.isText() && foundation::equalsIgnoringAsciiCase(stored.asText(), "inherit");
}

} // namespace

// Each holder gets the set of its own part, which is how a word sorted into the wrong part comes
// to be refused.
CssBorderEdgeProperty::CssBorderEdgeProperty(const PropertyClass& propertyClass)
    : KelKind(propertyClass), style_("", &edgeStyles(), ""), color_("", &edgeColors(), ""),
      width_("", &edgeWidths(), "")
{ }

// Sorts without judging: whatever is neither colour nor width falls to the style, and the style's
// holder then decides whether to admit it. "0" and "thin" give the width, "solid" and a misspelt
// "soild" both give the style.
CssBorderEdgeProperty::Part CssBorderEdgeProperty::partOf(const Value& word)
{
    if (word.isObject()) {
        // The colours and lengths that reading makes are told by their class alone.
        const foundation::ClassInfo& info = word.asObject().classInfo();
        // Comparing addresses settles the usual case cheaply; the searches by class name below are
        // needed only for classes derived from these two.
        if (&info == &CssColor::kClassInfo)
            return Part::color;
        if (&info == &CssLength::kClassInfo)
            return Part::width;
        if (foundation::isOrIsADescendent(info, CssColor::kClassInfo.name))
            return Part::color;
        if (foundation::isOrIsADescendent(info, CssLength::kClassInfo.name))
            return Part::width;
        // An object of another kind still needs a part. The style's set lists keywords only.
        return Part::style;
    }
    if (word.isText() && (stringIsNumber(word.asText()) || widthKeywords().holdsKeyword(word.asText())))
        return Part::width;
    return Part::style;
}

CssValue& CssBorderEdgeProperty::part(Part which)
{
    switch (which) {
    case Part::width:
        return width_;
    case Part::color:
        return color_;
    case Part::style:
        // Leaves the switch for the return below, so that the function ends in a return on every
        // path.
        break;
    }
    return style_;
}

bool CssBorderEdgeProperty::storePart(Part which, Value word)
{
    CssValue& holder = part(which);
    holder.setValue(std::move(word));
    // The holder's answer concerns the value just stored, so it has to be asked before anything
    // else is stored in that part.
    return !holder.refusedSomething();
}

CssProperty& CssBorderEdgeProperty::setValue(std::string_view valueText)
{
    // The empty text is admitted by every holder.
    for (Part which : {Part::width, Part::color, Part::style})
        part(which).storeText("");
    // Reading always makes a shorthand, even on an edge that stood for its width alone;
    // expandProperties() therefore sets the flag after filling the edge.
    widthOnly_ = false;
    refused_ = false;
    // Indexed by the enumerators of Part, which run from 0 to 2: a fourth part would need a longer
    // array.
    bool reached[3] = {};
    std::size_t words = 0;
    ValueWordView word;
    for (std::size_t at = 0; nextValueWord(valueText, at, word); ++words) {
        // Conversion comes before sorting because partOf() tells colours and lengths by the class
        // of the object made here.
        Value unit = stringToUnit(word.text);
        const Part which = partOf(unit);
        bool& seen = reached[static_cast<int>(which)];
        // Two words for one part: the earlier one would be lost.
        refused_ = refused_ || seen;
        // In "thin dotted dashed" the third word finds the style already reached: "dashed"
        // replaces "dotted" and the text counts as refused.
        seen = true;
        // The store stands left of the "||" on purpose: the other way round, an earlier refusal
        // would skip it and the remaining words would be lost.
        refused_ = !storePart(which, std::move(unit)) || refused_;
    }
    // "inherit" stands alone: with other words browsers ignore the declaration.
    refused_ = refused_ || (words > 1 && holdsInherit());
    // A refusal does not undo the reading: the edge keeps what its parts took, and callers learn
    // of the trouble from refusedSomething().
    return *this;
}

std::array<std::string, 3> CssBorderEdgeProperty::partTexts() const
{
    return {getWidthValue(), getColorValue(), getStyleValue()};
}

std::string CssBorderEdgeProperty::getWidthValue() const { return printedText(width_.getValue()); }
std::string CssBorderEdgeProperty::getStyleValue() const { return printedText(style_.getValue()); }
std::string CssBorderEdgeProperty::getColorValue() const { return printedText(color_.getValue()); }

Value CssBorderEdgeProperty::getStringValue() const
{
    // Must agree with appendValue(), which also leaves out the colour and style for such an edge.
    if (widthOnly_)
        return Value(getWidthValue());
    // Unset parts are skipped before joining, so no double blanks arise: "solid thin" is read into
    // two parts and comes back as "thin solid".
    std::vector<std::string> texts;
    for (std::string& text : partTexts())
        if (!text.empty())
            texts.push_back(std::move(text));
    return Value(foundation::listToString(texts, " "));
}

void CssBorderEdgeProperty::appendValue(std::string& out) const
{
    if (widthOnly_) {
        // The width property's form, found once per edge class: its name is the edge's and "-width".
        thread_local std::string widthName;
        // Assigning into the kept string reuses its storage from one call to the next.
        widthName.assign(getCssName());
        widthName += "-width";
        // The lookup is used unchecked, so every edge that can stand for its width needs a
        // registered class of that name, as "border-top" has "border-top-width".
        appendFilledForm(out, findPropertyClassByName(widthName)->printedForm(), 1,
                         [&](std::size_t) { appendPrintedText(out, width_.storedValue()); });
        return;
    }
    // The order here fixes what the places ^0, ^1 and ^2 of a form mean.
    const std::array<const CssValue*, 3> parts{&width_, &color_, &style_};
    const std::string_view form = propertyClass().printedForm();
    // The form of the whole border and the outline gives each set part its own place, a blank
    // before it; the one-edge form takes the set parts as one text, a blank between them.
    if (form.find("^1") == std::string_view::npos) {
        appendFilledForm(out, form, 1, [&](std::size_t) {
            // Stays true until a part has really printed, so an unset width leaves no blank in
            // front of the colour or style.
            bool first = true;
            for (const CssValue* part : parts) {
                const std::size_t start = out.size();
                if (!first)
                    out += ' ';
                const std::size_t textStart = out.size();
                appendPrintedText(out, part->storedValue());
                // The blank is written before it is known whether the part has text, and taken
                // back if not. With "2px", no colour and "solid", the colour's blank is dropped
                // and the result is "2px solid".
                if (out.size() == textStart)
                    out.resize(start);
                else
                    first = false;
            }
        });
        return;
    }
    appendFilledForm(out, form, parts.size(), [&](std::size_t index) {
        const std::size_t start = out.size();
        out += ' ';
        appendPrintedText(out, parts[index]->storedValue());
        // Only the blank was added, so the part is unset and its place stays empty:
        // "border:^0^1^2" with just a width and a style gives "border: 2px solid".
        if (out.size() == start + 1)
            out.resize(start);
    });
}

// Going through text sends the value through the same sorting and refusal checks as a written
// declaration.
void CssBorderEdgeProperty::setConvertedValue(const Value& value) { setValue(printedText(value)); }

// Only setValue() changes this flag; the setters of single parts leave it as it was.
bool CssBorderEdgeProperty::refusedSomething() const { return refused_; }

// Leaves the flag for a width alone untouched: a new width can be written in either form.
void CssBorderEdgeProperty::setWidth(std::string_view text) { storePart(Part::width, stringToUnit(text)); }

void CssBorderEdgeProperty::setStyle(std::string_view text)
{
    storePart(Part::style, stringToUnit(text));
    // Clearing the style keeps a width-only edge as it is, and a shorthand never turns back into
    // one here.
    widthOnly_ = widthOnly_ && getStyleValue().empty();
}

void CssBorderEdgeProperty::setColor(std::string_view text)
{
    storePart(Part::color, stringToUnit(text));
    widthOnly_ = widthOnly_ && getColorValue().empty();
}

// All three are asked because setWidth() and setColor() can put "inherit" in their parts, though
// reading a text puts it in the style.
bool CssBorderEdgeProperty::holdsInherit() const { return isInherit(width_) || isInherit(color_) || isInherit(style_); }

// After the two early cases the later edge is known to be a width alone, and this one to set
// something: "thin solid" followed by a width of "thick" becomes "thick solid".
bool CssBorderEdgeProperty::mergeFollowing(const CssBorderEdgeProperty& later)
{
    const auto setsNothing = [](const CssBorderEdgeProperty& edge) { return edge.getStringValue().asText().empty(); };
    // An edge that sets nothing is a declaration without a value, which browsers ignore.
    if (setsNothing(later))
        return true;
    if (later.isShorthand() || setsNothing(*this)) {
        style_ = later.style_;
        color_ = later.color_;
        width_ = later.width_;
        // Copied with the parts: an empty edge that takes in a lone width must go on printing as
        // the width property.
        widthOnly_ = later.widthOnly_;
        return true;
    }
    // "inherit" stands alone in a shorthand: it cannot share one with a width of its own.
    if (isShorthand() && (holdsInherit() || later.holdsInherit()))
        return false;
    width_ = later.width_;
    return true;
}

std::optional<std::vector<std::unique_ptr<CssProperty>>> CssBorderEdgeWidthProperty::expandProperties() const
{
    std::string_view edgeName = getCssName();
    // "border-top-width" becomes "border-top", the name under which the edge's class is
    // registered.
    edgeName.remove_suffix(std::string_view("-width").size());
    std::unique_ptr<CssProperty> edge = findPropertyClassByName(edgeName)->make();
    // The cast by reference throws if the class found is not an edge, so a wrong registration
    // cannot pass unnoticed.
    auto& edgeProperty = dynamic_cast<CssBorderEdgeProperty&>(*edge);
    edgeProperty.setWidth(printedText(getStringValue()));
    // Without this the edge would print as a shorthand and reset the side's style and colour.
    edgeProperty.widthOnly_ = true;
    std::vector<std::unique_ptr<CssProperty>> expanded;
    // Pushed rather than listed in braces, since an initializer list would have to copy the
    // unique_ptr.
    expanded.push_back(std::move(edge));
    return expanded;
}

} // namespace vellicor::values

VELLICOR_PROPERTY_FAMILY(border)
{
    using namespace vellicor::values;
    // The edges' own holder takes no part in reading or printing them; its set is kept as the
    // class's row.
    const ValueSet edgeValues{"transparent", "CSS Color", "thin",   "medium", "thick", "CSS Length", "dotted", "dashed",
                              "solid",       "double",    "groove", "ridge",  "inset", "outset",     "inherit"};
    const std::string_view edge = "CSS Border Edge Property";
    // The common superclass has no CSS name; the six rows that follow name it as their superclass.
    registry.add<CssBorderEdgeProperty>(
        {.className = edge, .valueSet = edgeValues, .initialValue = "", .defaultValue = ""});
    // The form has no blanks of its own because appendValue() writes one before each set part.
    registry.add<CssBorderEdgeProperty>({.cssName = "border",
                                         .printedForm = "border:^0^1^2",
                                         .valueSet = edgeValues,
                                         .initialValue = "",
                                         .defaultValue = "",
                                         .superclassName = edge});
    // The four one-edge rows give no form of their own, so their set parts are printed as one
    // joined text.
    registry.add<CssBorderEdgeProperty>({.cssName = "border-top",
                                         .valueSet = edgeValues,
                                         .initialValue = "",
                                         .defaultValue = "",
                                         .superclassName = edge});
    registry.add<CssBorderEdgeProperty>({.cssName = "border-right",
                                         .valueSet = edgeValues,
                                         .initialValue = "",
                                         .defaultValue = "",
                                         .superclassName = edge});
    registry.add<CssBorderEdgeProperty>({.cssName = "border-bottom",
                                         .valueSet = edgeValues,
                                         .initialValue = "",
                                         .defaultValue = "",
                                         .superclassName = edge});
    registry.add<CssBorderEdgeProperty>({.cssName = "border-left",
                                         .valueSet = edgeValues,
                                         .initialValue = "",
                                         .defaultValue = "",
                                         .superclassName = edge});
    registry.add<CssBorderEdgeProperty>({.cssName = "outline",
                                         .printedForm = "outline:^0^1^2",
                                         .valueSet = edgeValues,
                                         .initialValue = "",
                                         .defaultValue = "",
                                         .superclassName = edge});

    const ValueSet colors{"transparent", "CSS Color", "inherit"};
    // Shared with the edges' holders, so a style or width is admitted alike in a shorthand and on
    // its own.
    const ValueSet& styles = edgeStyles();
    const ValueSet& widths = edgeWidths();
    registry.add<CssBorderColorProperty>(
        {.cssName = "border-color", .valueSet = colors, .initialValue = "transparent", .defaultValue = "transparent"});
    registry.add<CssBorderStyleProperty>(
        {.cssName = "border-style", .valueSet = styles, .initialValue = "none", .defaultValue = "none"});
    registry.add<CssBorderWidthProperty>(
        {.cssName = "border-width", .valueSet = widths, .initialValue = "medium", .defaultValue = "medium"});
    // An edge's colour or style alone: the edge shorthand would also reset its other parts.
    for (std::string_view name : {"border-top-color", "border-right-color", "border-bottom-color", "border-left-color"})
        registry.add<CssBorderColorProperty>(
            {.cssName = name, .valueSet = colors, .initialValue = "transparent", .defaultValue = "transparent"});
    for (std::string_view name : {"border-top-style", "border-right-style", "border-bottom-style", "border-left-style"})
        registry.add<CssBorderStyleProperty>(
            {.cssName = name, .valueSet = styles, .initialValue = "none", .defaultValue = "none"});
    // These four need their own class because they expand into an edge; "border-width" and
    // "outline-width" do not. Each name without "-width" must be a registered edge.
    registry.add<CssBorderEdgeWidthProperty>(
        {.cssName = "border-top-width", .valueSet = widths, .initialValue = "medium", .defaultValue = "medium"});
    registry.add<CssBorderEdgeWidthProperty>(
        {.cssName = "border-right-width", .valueSet = widths, .initialValue = "medium", .defaultValue = "medium"});
    registry.add<CssBorderEdgeWidthProperty>(
        {.cssName = "border-bottom-width", .valueSet = widths, .initialValue = "medium", .defaultValue = "medium"});
    registry.add<CssBorderEdgeWidthProperty>(
        {.cssName = "border-left-width", .valueSet = widths, .initialValue = "medium", .defaultValue = "medium"});
    registry.add<CssBorderColorProperty>(
        {.cssName = "outline-color", .valueSet = colors, .initialValue = "transparent", .defaultValue = "transparent"});
    registry.add<CssBorderStyleProperty>(
        {.cssName = "outline-style", .valueSet = styles, .initialValue = "none", .defaultValue = "none"});
    registry.add<CssBorderWidthProperty>(
        {.cssName = "outline-width", .valueSet = widths, .initialValue = "medium", .defaultValue = "medium"});
}
