#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/statements/css_declaration.h"

// What a browser applies of a declaration block, one property at a time: of the declarations
// that set the property, by its own name or through a shorthand (font, background, border and its
// edges and parts, margin, padding, list-style, outline), the later of those marked "!important"
// decides, and without one the later of all; a shorthand gives the property the part it names, or
// the part's initial value. The property pages show and change values through this, so that a
// page shows what the rule does and a change is written where it takes effect.
namespace vellicor::statements {

// The value with its priority after it, as written ("!important", "! IMPORTANT"), when it has one.
std::string withPriority(std::string_view value, std::string_view priority);
// The priority a page writes for a new declaration that must be as important as another.
inline constexpr std::string_view kImportant = "!important";

// The name a declaration is written with, in lower case: "margin" for the one-value margin,
// "border-top-width" for an edge that stands for its width alone.
std::string declarationName(const values::CssProperty& property);
// The value text of a declaration, its priority left on.
std::string declarationValue(const values::CssProperty& property);
// The value text of a declaration without its priority, and the priority as written (empty for
// none).
struct DeclaredValue {
    std::string value;
    std::string priority;
    bool important() const { return !priority.empty(); }
};
DeclaredValue declaredValue(const values::CssProperty& property);

// The single properties a shorthand sets; none for a name that is no shorthand.
std::span<const std::string_view> longhandsOf(std::string_view shorthand);
bool isShorthandName(std::string_view name);

// The value that a shorthand of that value text gives one of its single properties; nothing when
// the shorthand cannot be read (a var(), several background layers, a word out of place). A part
// the text leaves out has its initial value, but an edge's colour, which follows the text colour,
// is then the empty text.
std::optional<std::string> shorthandPart(std::string_view shorthand, std::string_view valueText,
                                         std::string_view longhand);

struct AppliedValue {
    // The declaration that decides the property; null when the block does not set it.
    CssDeclaration::PropertyPtr declaration;
    // The value it gives the property, without the priority: the declaration's own value, or the
    // part of a shorthand. A shorthand that cannot be read gives its whole text; a system font
    // ('font: menu') gives each of its properties the empty text, as its size or weight is the
    // system's.
    std::string value;
    // The declaration's priority as written; empty for none.
    std::string priority;
    bool important() const { return !priority.empty(); }
    // The declaration is of the property itself, not a shorthand.
    bool own = false;
    // A shorthand whose part could be told (always true for a property's own declaration).
    bool readable = true;
};
AppliedValue appliedValue(const CssDeclaration::PropertyList& block, std::string_view property);

// The declarations of a block with their names and values read once, for asking of many
// properties. A value is read the first time it is asked: a page asks only of the declarations
// that set its own properties, and a value may be megabytes long.
class ReadDeclaration {
public:
    explicit ReadDeclaration(CssDeclaration::PropertyPtr declaration);

    CssDeclaration::PropertyPtr property;
    std::string name;
    const DeclaredValue& value() const;

private:
    mutable std::optional<DeclaredValue> value_;
};
std::vector<ReadDeclaration> readDeclarations(const CssDeclaration::PropertyList& block);
AppliedValue appliedValue(const std::vector<ReadDeclaration>& block, std::string_view property);

} // namespace vellicor::statements
