#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/kel_object.h"
#include "model/values/css_property.h"
#include "model/values/css_value.h"
#include "model/values/property_pool.h"

// The property classes as data. Each class is a row (its CSS name, class name, printed form and
// the Value Set, initial and default value of its holder) with the C++ class that makes its
// instances: most rows are plain standard members (CssStandardProperty); a class with behaviour
// of its own is a C++ subclass of it (a foundation::KelKind) registered with its row.
//
// Every property family registers its rows in a file of its own,
// src/model/values/properties/<family>_properties.cpp, which defines
//
//     VELLICOR_PROPERTY_FAMILY(<family>)
//     {
//         registry.addStandard({.cssName = "float", .valueSet = ValueSet{...}, .initialValue = "none", ...});
//         registry.add<CssSomeSpecialProperty>({...});
//     }
//
// The build finds every such file and the table calls each family once, when it is first used.
namespace vellicor::values {

class CssStandardProperty;

// One row of the property table, written with named fields that say only what differs from the
// usual class. Texts are literals: the table keeps the views.
struct PropertyRow {
    // The CSS name by which a declaration reads the class; empty for a class that only other
    // classes make (the one-value margin, for one).
    std::string_view cssName = {};
    // Left out, the class of the CSS name (propertyClassNameFor()); a row without a CSS name
    // must give it.
    std::string_view className = {};
    // The format that printing fills with the value text; left out, the CSS name, a colon, a
    // blank and "^0" ("font-style: ^0"). A row without a CSS name keeps what it gives.
    std::string_view printedForm = {};
    // The values the holder admits; absent (nullopt) admits everything.
    std::optional<ValueSet> valueSet = std::nullopt;
    // The holder's value in the prototype (absent for a property that starts without one).
    Value initialValue = {};
    Value defaultValue = {};
    // The class above this one: "CSS Property", or another class of the table.
    std::string_view superclassName = "CSS Property";
};

class PropertyClass {
public:
    using Factory = std::unique_ptr<CssProperty> (*)(const PropertyClass&);
    // Makes an instance already shared, with its count of holders in the same allocation.
    using SharedFactory = std::shared_ptr<CssProperty> (*)(const PropertyClass&);
    // Reads a value text of a shorthand that reading takes apart straight into its single
    // properties: see parseSharedProperty().
    using SinglesReader = bool (*)(const PropertyClass&, std::string_view valueText,
                                   std::vector<std::shared_ptr<CssProperty>>& singles);

    PropertyClass(PropertyRow row, Factory factory, SharedFactory sharedFactory = nullptr);
    PropertyClass(const PropertyClass&) = delete;
    PropertyClass& operator=(const PropertyClass&) = delete;

    // The row as given; className() and printedForm() answer what it leaves out.
    const PropertyRow& row() const { return row_; }
    std::string_view cssName() const { return row_.cssName; }
    std::string_view className() const { return className_; }
    std::string_view printedForm() const { return printedForm_; }
    const foundation::ClassInfo& classInfo() const { return info_; }
    // The holder that every new instance starts with a copy of.
    const CssValue& prototypeHolder() const { return holder_; }
    // A new instance: a copy of the class's prototype.
    std::unique_ptr<CssProperty> make() const { return factory_(*this); }
    // The same, shared, as a declaration block holds its properties.
    std::shared_ptr<CssProperty> makeShared() const
    {
        return sharedFactory_ ? sharedFactory_(*this) : std::shared_ptr<CssProperty>(factory_(*this));
    }
    // Whether the instances are plain standard members (CssStandardProperty itself): their reading
    // of a value is the general stringToUnit() checked by the prototype's holder, which a reader
    // can ask before it makes one.
    bool isPlainStandard() const { return plainStandard_; }
    // The class's static readSingles(), for a class that has one; null otherwise.
    SinglesReader singlesReader() const { return singlesReader_; }

private:
    friend class PropertyRegistry;
    PropertyRow row_;
    std::string className_;
    std::string printedForm_;
    foundation::ClassInfo info_;
    CssValue holder_;
    Factory factory_;
    SharedFactory sharedFactory_;
    SinglesReader singlesReader_ = nullptr;
    bool plainStandard_ = false;
};

class PropertyRegistry {
public:
    // A standard member: its row is all there is to it.
    const PropertyClass& addStandard(PropertyRow row);
    // A class with behaviour of its own; T is made from the registered class.
    template <std::derived_from<CssProperty> T>
    requires std::constructible_from<T, const PropertyClass&>
    const PropertyClass& add(PropertyRow row)
    {
        PropertyClass& added = addClass(
            std::move(row),
            [](const PropertyClass& c) -> std::unique_ptr<CssProperty> { return std::make_unique<T>(c); },
            [](const PropertyClass& c) -> std::shared_ptr<CssProperty> { return makePooled<T>(c); });
        added.plainStandard_ = std::is_same_v<T, CssStandardProperty>;
        if constexpr (requires { PropertyClass::SinglesReader(&T::readSingles); })
            added.singlesReader_ = &T::readSingles;
        return added;
    }
    const PropertyClass& add(PropertyRow row, PropertyClass::Factory factory,
                             PropertyClass::SharedFactory sharedFactory = nullptr)
    {
        return addClass(std::move(row), factory, sharedFactory);
    }

    const PropertyClass* findByName(std::string_view cssName) const;
    const PropertyClass* findByClassName(std::string_view className) const;
    std::vector<const PropertyClass*> classes() const;

    // Links every class to its superclass once all families are in. A row that breaks the
    // table's rules (a name outside the 91, a class name other than its name's, neither a name nor
    // a class name, a class twice, an unknown superclass) is a programming error and throws
    // std::logic_error.
    void finish();

private:
    PropertyClass& addClass(PropertyRow row, PropertyClass::Factory factory,
                            PropertyClass::SharedFactory sharedFactory);

    std::deque<PropertyClass> classes_;
    std::unordered_map<std::string_view, const PropertyClass*> byName_;
    std::unordered_map<std::string_view, PropertyClass*> byClassName_;
};

// The one property table of the program, built on first use.
const PropertyRegistry& propertyTable();
const PropertyClass* findPropertyClassByName(std::string_view cssName);
const PropertyClass* findPropertyClass(std::string_view className);
// A new property of the named class ("CSS Margin Top Property"), as the views make them; nothing
// for a class the table does not hold.
std::unique_ptr<CssProperty> makeProperty(std::string_view className);
// A new property of the named class given `valueText`, as the shorthand expansions make their
// single properties; nothing for an unknown class or for a value the class cannot hold as given.
std::unique_ptr<CssProperty> makePropertyHolding(std::string_view className, std::string_view valueText);

// The 91 CSS names that the program knows.
const std::vector<std::string_view>& getPropertyNames();
// The class of a known name: "CSS " and the words of the name capitalised, then " Property"
// ("font-size-adjust" -> "CSS Font Size Adjust Property"), except "white-space", "z-index",
// "marks" and "unicode-bidi".
std::string propertyClassNameFor(std::string_view cssName);

} // namespace vellicor::values

// Opens the registration function of a property family; the body adds rows to `registry`.
#define VELLICOR_PROPERTY_FAMILY(family)                                                                               \
    void vellicorRegisterPropertyFamily_##family(::vellicor::values::PropertyRegistry& registry)
