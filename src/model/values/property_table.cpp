/*
 * Builds the table of CSS property classes once and answers lookups in it by CSS name or class
 * name. On first use the family functions add their rows to a registry, which checks them, stores
 * them in a deque and indexes them in two maps; a last pass then links superclasses. The maps, the
 * class links and the classes' own holders keep pointers into the deque's elements, so a
 * registered class must stay at its address. The free functions below work on that single table,
 * and the makers turn a class found there into a new property.
 */
#include "model/values/property_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "foundation/list_routines.h"
#include "model/values/css_standard_property.h"

// Every family file the build found: VELLICOR_PROPERTY_FAMILY_ENTRY(family) for each.
#define VELLICOR_PROPERTY_FAMILY_ENTRY(family) VELLICOR_PROPERTY_FAMILY(family);
#include "model/values/property_families.inc"
#undef VELLICOR_PROPERTY_FAMILY_ENTRY

namespace vellicor::values {

namespace {

// addClass() checks and indexes a row under this name and the constructor stores it, so both must
// get it here to agree.
std::string classNameOf(const PropertyRow& row)
{
    return row.className.empty() ? propertyClassNameFor(row.cssName) : std::string(row.className);
}

// For a row that gives "float" and no form this yields "float: ^0". A row with neither name nor
// form gets an empty one, since there is nothing to put before the colon.
std::string printedFormOf(const PropertyRow& row)
{
    if (!row.printedForm.empty() || row.cssName.empty())
        return std::string(row.printedForm);
    return std::string(row.cssName) + ": ^0";
}

} // namespace

// Members are initialised in the order the class declares them, so row_ must stay first: the
// names, the form and the holder are read from it after `row` has been moved away. The holder gets
// the address of the value set inside row_ (null when the row has none) and of this object, which
// is why a class can't be copied or moved. The superclass starts as the root class; finish()
// replaces it where the row names another.
PropertyClass::PropertyClass(PropertyRow row, Factory factory, SharedFactory sharedFactory)
    : row_(std::move(row)), className_(classNameOf(row_)),
      printedForm_(printedFormOf(row_)), info_{className_, &CssProperty::kClassInfo},
      holder_(row_.initialValue, row_.valueSet ? &*row_.valueSet : nullptr, row_.defaultValue, this), factory_(factory),
      sharedFactory_(sharedFactory)
{ }

// Going through add<T>() rather than the overload with factories sets the plain-standard flag and
// supplies the pooled shared factory.
const PropertyClass& PropertyRegistry::addStandard(PropertyRow row) { return add<CssStandardProperty>(std::move(row)); }

// Both forms of add() end here. The checks run before anything is stored, so a refused row leaves
// the registry as it was. The result is not const because add<T>() still has to set the flag and
// the singles reader on the stored class.
PropertyClass& PropertyRegistry::addClass(PropertyRow row, PropertyClass::Factory factory,
                                          PropertyClass::SharedFactory sharedFactory)
{
    // A copy of the view, so it stays usable after `row` is moved below.
    const std::string_view name = row.cssName;
    if (name.empty() && row.className.empty())
        throw std::logic_error("a property class without a name needs a class name");
    // Worked out after the check above, because a row with neither name would otherwise be given a
    // class name made from empty text.
    const std::string className = classNameOf(row);
    if (!name.empty()) {
        // A linear search is enough, as it runs once per registered row and not while style sheets
        // are read.
        const auto& names = getPropertyNames();
        if (std::find(names.begin(), names.end(), name) == names.end())
            throw std::logic_error("not a property name: " + std::string(name));
        // Can fail only for a row that spells out its class name; one left out was derived by the
        // same function. It keeps the name-to-class rule true for callers that go from a CSS name
        // to a class name without the table.
        if (propertyClassNameFor(name) != className)
            throw std::logic_error("wrong class for " + std::string(name) + ": " + className);
        if (byName_.count(name))
            throw std::logic_error("property registered twice: " + std::string(name));
    }
    if (byClassName_.count(className))
        throw std::logic_error("class registered twice: " + className);

    // A deque's emplace_back() does not relocate existing elements, so the pointers and views
    // taken from earlier classes survive. A vector would break them when it grows.
    PropertyClass& added = classes_.emplace_back(std::move(row), factory, sharedFactory);
    // A class without a CSS name stays out of this map and can be reached by its class name alone.
    if (!name.empty())
        byName_.emplace(added.cssName(), &added);
    // The key is a view of the string inside the stored class, not of the local className, which
    // ends with this call.
    byClassName_.emplace(added.className(), &added);
    return added;
}

// Runs after the last family, so a row may name a superclass that a later row or family registers.
void PropertyRegistry::finish()
{
    // Rows directly under the root class are skipped, as the constructor linked them already.
    for (PropertyClass& c : classes_) {
        const std::string_view superclass = c.row_.superclassName;
        if (superclass == CssProperty::kClassInfo.name)
            continue;
        auto found = byClassName_.find(superclass);
        if (found == byClassName_.end())
            throw std::logic_error("unknown superclass of " + std::string(c.className()));
        // Points at the info inside another element of the deque, so instances can follow the
        // chain of classes upwards without looking names up.
        c.info_.superclass = &found->second->info_;
    }
}

// Compares exact bytes: a name written with capitals is not folded to lower case here and gives
// null.
const PropertyClass* PropertyRegistry::findByName(std::string_view cssName) const
{
    // Every name of the table begins with a lower-case letter; most names read that are not in it
    // (custom properties, vendor prefixes) are told at once, without hashing them.
    if (cssName.empty() || cssName.front() < 'a' || cssName.front() > 'z')
        return nullptr;
    auto found = byName_.find(cssName);
    return found == byName_.end() ? nullptr : found->second;
}

const PropertyClass* PropertyRegistry::findByClassName(std::string_view className) const
{
    auto found = byClassName_.find(className);
    return found == byClassName_.end() ? nullptr : found->second;
}

// A new vector on each call, in the order of registration. The pointers belong to the registry and
// last as long as it does.
std::vector<const PropertyClass*> PropertyRegistry::classes() const
{
    std::vector<const PropertyClass*> all;
    for (const PropertyClass& c : classes_)
        all.push_back(&c);
    return all;
}

// Initialisation of a local static runs once, and a std::logic_error from a bad row leaves it
// undone, so the next call tries again. A family function must use the registry it is given:
// calling this function during registration would re-enter the initialisation, which is undefined.
const PropertyRegistry& propertyTable()
{
    static const PropertyRegistry table = [] {
        PropertyRegistry registry;
// The family list is included a second time: at the top of the file an entry expanded to a
// declaration, here it expands to a call.
#define VELLICOR_PROPERTY_FAMILY_ENTRY(family) vellicorRegisterPropertyFamily_##family(registry);
#include "model/values/property_families.inc"
#undef VELLICOR_PROPERTY_FAMILY_ENTRY
        registry.finish();
        // If the registry is moved out rather than built in place, the deque hands over its
        // storage with the elements where they were, so the pointers taken during registration
        // still hold.
        return registry;
    }();
    return table;
}

// Gives the same answer as findByName(), by a faster path for names shorter than 32 bytes.
const PropertyClass* findPropertyClassByName(std::string_view cssName)
{
    // Asked for every declaration read. Kept by the length of their names and their first and last
    // bytes, the classes a name could be are nearly always one, told by comparing bytes: cheaper
    // than hashing the name.
    constexpr std::size_t longest = 32;
    constexpr std::size_t ends = 64;
    // The length picks a row of 64 slots and the two end bytes a slot in it. For "top", 116 * 5 +
    // 112 = 692, and 692 % 64 = 52, so the slot is 3 * 64 + 52 = 244. Lengths up to 31 give at
    // most 31 * 64 + 63 = 2047, the last index of the table. The name must not be empty, as its
    // first and last bytes are read.
    const auto slotOf = [](std::string_view name) {
        const auto front = static_cast<unsigned char>(name.front());
        const auto back = static_cast<unsigned char>(name.back());
        return name.size() * ends + ((front * 5U + back) % ends);
    };
    // Built once from the finished table. Classes without a CSS name are left out, and so are
    // names of 32 bytes or more, whose slot would lie past the end.
    static const auto bySlot = [&] {
        std::vector<std::vector<const PropertyClass*>> table(longest * ends);
        for (const PropertyClass* propertyClass : propertyTable().classes())
            if (!propertyClass->cssName().empty() && propertyClass->cssName().size() < longest)
                table[slotOf(propertyClass->cssName())].push_back(propertyClass);
        return table;
    }();
    // Must come before the slot is computed, for the same bound; long names are left to the hash
    // map.
    if (cssName.size() >= longest)
        return propertyTable().findByName(cssName);
    if (cssName.empty())
        return nullptr;
    // Names can share a slot: "max-width" and "min-width" agree in length and both ends and fall
    // into 585. The full comparison is what decides.
    for (const PropertyClass* propertyClass : bySlot[slotOf(cssName)])
        if (propertyClass->cssName() == cssName)
            return propertyClass;
    return nullptr;
}

const PropertyClass* findPropertyClass(std::string_view className)
{
    return propertyTable().findByClassName(className);
}

// The caller owns the result, made by the class's unshared factory and so not drawn from the
// property pool by makePooled().
std::unique_ptr<CssProperty> makeProperty(std::string_view className)
{
    const PropertyClass* propertyClass = findPropertyClass(className);
    return propertyClass ? propertyClass->make() : nullptr;
}

std::unique_ptr<CssProperty> makePropertyHolding(std::string_view className, std::string_view valueText)
{
    std::unique_ptr<CssProperty> property = makeProperty(className);
    if (!property)
        return nullptr;
    // The value is set first and the property asked afterwards whether it refused something; if
    // so, the whole property is dropped rather than returned with part of the value.
    property->setValue(valueText);
    if (property->refusedSomething())
        return nullptr;
    return property;
}

// addClass() refuses a CSS name missing from this list, so a new property needs its name here as
// well as a row in a family. The views refer to literals and stay valid for the whole run.
const std::vector<std::string_view>& getPropertyNames()
{
    static const std::vector<std::string_view> names{"font-family",
                                                     "font-style",
                                                     "font-variant",
                                                     "font-weight",
                                                     "font-size",
                                                     "font-size-adjust",
                                                     "font",
                                                     "color",
                                                     "background-color",
                                                     "background-image",
                                                     "background-repeat",
                                                     "background-attachment",
                                                     "background-position",
                                                     "background",
                                                     "word-spacing",
                                                     "letter-spacing",
                                                     "text-transform",
                                                     "text-decoration",
                                                     "text-align",
                                                     "vertical-align",
                                                     "line-height",
                                                     "text-indent",
                                                     "margin-top",
                                                     "margin-right",
                                                     "margin-bottom",
                                                     "margin-left",
                                                     "margin",
                                                     "padding-top",
                                                     "padding-right",
                                                     "padding-bottom",
                                                     "padding-left",
                                                     "padding",
                                                     "border-top-width",
                                                     "border-right-width",
                                                     "border-bottom-width",
                                                     "border-left-width",
                                                     "border-top-color",
                                                     "border-right-color",
                                                     "border-bottom-color",
                                                     "border-left-color",
                                                     "border-top-style",
                                                     "border-right-style",
                                                     "border-bottom-style",
                                                     "border-left-style",
                                                     "border-width",
                                                     "border-color",
                                                     "border-style",
                                                     "width",
                                                     "border",
                                                     "height",
                                                     "float",
                                                     "clear",
                                                     "display",
                                                     "white-space",
                                                     "list-style",
                                                     "list-style-type",
                                                     "list-style-image",
                                                     "list-style-position",
                                                     "border-top",
                                                     "border-left",
                                                     "border-right",
                                                     "border-bottom",
                                                     "position",
                                                     "left",
                                                     "bottom",
                                                     "right",
                                                     "top",
                                                     "clip",
                                                     "overflow",
                                                     "z-index",
                                                     "visibility",
                                                     "text-shadow",
                                                     "cursor",
                                                     "size",
                                                     "marks",
                                                     "page-break-before",
                                                     "page-break-inside",
                                                     "page-break-after",
                                                     "widows",
                                                     "orphans",
                                                     "page",
                                                     "outline-style",
                                                     "outline",
                                                     "outline-width",
                                                     "outline-color",
                                                     "content",
                                                     "marker-offset",
                                                     "max-width",
                                                     "min-width",
                                                     "direction",
                                                     "counter-increment",
                                                     "counter-reset",
                                                     "unicode-bidi",
                                                     "quotes",
                                                     "font-stretch",
                                                     "table-layout",
                                                     "border-collapse",
                                                     "row-span",
                                                     "column-span"};
    return names;
}

// Does not check that the name is known; other text gets a class name by the same rule. The
// exceptions must be tested before the general rule, which would turn "z-index" into "CSS Z Index
// Property" and "marks" into "CSS Marks Property".
std::string propertyClassNameFor(std::string_view cssName)
{
    if (cssName == "white-space")
        return "CSS Whitespace Property";
    if (cssName == "z-index")
        return "CSS Z-Index Property";
    if (cssName == "marks")
        return "CSS Crop Property";
    if (cssName == "unicode-bidi")
        return "CSS Bidi Property";
    std::string className = "CSS";
    // "page-break-before" is split at its hyphens into three words and becomes "CSS Page Break
    // Before Property". The loop takes each word by value because it changes the first letter.
    for (std::string word : foundation::stringToList(cssName, "-")) {
        // The test for an empty word guards front(). Only the letters a to z are raised, by
        // arithmetic, so the result does not depend on the locale.
        if (!word.empty() && word.front() >= 'a' && word.front() <= 'z')
            word.front() = static_cast<char>(word.front() - 'a' + 'A');
        className += " " + word;
    }
    return className + " Property";
}

} // namespace vellicor::values
