#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kel_object.h"
#include "foundation/rare_text.h"
#include "model/syntax/shared_text.h"
#include "model/values/css_property.h"
#include "model/values/property_pool.h"

// The declaration block of a rule set or an @page rule: the text between the braces of
// 'P {color: red; font-size: 12pt}', read into one property object per declaration.
//
// Reading keeps what the block means to a browser. Declarations are cut at the ";" that stand
// outside quoted strings, comments and brackets. Margin and padding are expanded in place into
// their sides, and a one-edge width becomes an edge that stands for that width alone; the font and
// background shorthands stay as written (see shorthandKind() in the source). A declaration that a
// later one of the same class overrides is dropped, so each class keeps its winning value where
// that value stood; a property kept as written (generic, or a shorthand) never merges, so
// fallbacks ('display: -ms-flexbox; display: flex') and '!important' stay. A border edge's width
// read right after that edge's shorthand is folded into it. Comments, the rules and @rules nested
// in the block ('&:hover {...}', '@apply x;') and text that is no declaration ('color red;') stay
// beside the declaration they follow: they are kept as that property's comment (or, before the
// first declaration, as the block's opening text). The declarations print in the order they were
// read, new ones after them.
namespace vellicor::statements {

class CssDeclaration : public foundation::KelObject {
public:
    using PropertyPtr = std::shared_ptr<values::CssProperty>;
    // A block's list takes its room from the property blocks, beside its properties.
    using PropertyList = std::vector<PropertyPtr, values::PoolAllocator<PropertyPtr>>;
    static const foundation::ClassInfo kClassInfo;

    CssDeclaration() = default;
    // Read from a block's text, with or without its braces.
    explicit CssDeclaration(std::string_view text);
    // A deep copy: every property is copied.
    CssDeclaration(const CssDeclaration& other);
    CssDeclaration& operator=(const CssDeclaration& other);
    // A rule holds its declaration by value: a new reading moves in without copying a property.
    CssDeclaration(CssDeclaration&&) noexcept = default;
    CssDeclaration& operator=(CssDeclaration&&) noexcept = default;

    const foundation::ClassInfo& classInfo() const override { return kClassInfo; }
    std::unique_ptr<CssDeclaration> clone() const { return std::make_unique<CssDeclaration>(*this); }

    // A new declaration read from a block's text, with or without its braces. The receiver is
    // not changed.
    std::unique_ptr<CssDeclaration> setValue(std::string_view text) const;
    // The printed block: '{color: red;\r\nfont-size: 12pt}'.
    std::string getValue() const;
    // Adds the printed block to `out`, where saving prints the whole style sheet.
    void appendValue(std::string& out) const;
    // The text the declaration was read from, as given.
    std::string_view getTextualRepresentation() const { return textualRepresentation_; }

    // The property objects themselves, in order: the views change them in place.
    PropertyList& getProperties() { return properties_; }
    const PropertyList& getProperties() const { return properties_; }
    void setProperties(PropertyList properties) { properties_ = std::move(properties); }
    void addOneProperty(PropertyPtr property);
    // Removes that very object; nothing happens when it is not in the list.
    void removeOneProperty(const values::CssProperty* property);

    // Brings the list in line with one property that a view changed, added or emptied: a listed
    // property whose value became empty leaves the list, a property new to the list with a value
    // joins it at the end.
    void propertyHasChanged(const PropertyPtr& property);

private:
    void parse();

    // A view into the text being read when the block lies in it (a rule read from a file shares
    // the file's text), a copy of its own otherwise.
    syntax::SharedText textualRepresentation_;
    PropertyList properties_;
    // What stood in the block before its first declaration (comments, nested rules), as read.
    foundation::RareText openingText_;
};

// A new declaration read from a block's text.
std::unique_ptr<CssDeclaration> declarationFromText(std::string_view text);

} // namespace vellicor::statements
