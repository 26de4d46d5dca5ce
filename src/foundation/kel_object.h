#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellicor::foundation {

// The run-time identity of a class of the program: its name and its superclass. Name tests
// ("is this a CSS Color Property?") walk this chain, so a class held as a row of a table can
// take part in them exactly like a C++ subclass.
struct ClassInfo {
    std::string_view name;
    const ClassInfo* superclass = nullptr;
};

// Base of every model object that can be asked for its class by name.
class KelObject {
public:
    virtual ~KelObject() = default;
    virtual const ClassInfo& classInfo() const = 0;

    std::string_view className() const { return classInfo().name; }
    // The class's own name, then its superclasses' names from the nearest to the root.
    std::vector<std::string_view> classChain() const;
};

// A family whose root declares a virtual clone() (statements, selectors, properties) copies its
// members through it; KelKind answers it with a copy of the exact kind.
template <typename Base>
concept KelCopyable = requires(const Base& object)
{
    object.clone();
};

// A family whose instances take their class from a row of a table rather than from their C++
// class (the property table's classes) says so in its base with
// `static constexpr bool kClassFromRow = true;` and answers classInfo() there, once, as final.
template <typename Base>
concept KelClassFromRow = requires
{
    requires Base::kClassFromRow;
};

namespace detail {

template <typename Derived, typename Base>
class KelKindCopy : public Base {
public:
    using Base::Base;
};

template <typename Derived, typename Base>
requires KelCopyable<Base>
class KelKindCopy<Derived, Base> : public Base {
public:
    using Base::Base;
    decltype(std::declval<const Base&>().clone()) clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace detail

// Makes Derived a kind of Base's family: its class information is Derived::kClassInfo, and where
// the family copies, clone() gives a Derived. Written `class CssLength final : public
// KelKind<CssLength, CssUnit>`; a kind that nothing derives from is final.
template <typename Derived, typename Base>
class KelKind : public detail::KelKindCopy<Derived, Base> {
public:
    using detail::KelKindCopy<Derived, Base>::KelKindCopy;
    const ClassInfo& classInfo() const override { return Derived::kClassInfo; }
};

template <typename Derived, typename Base>
requires KelClassFromRow<Base>
class KelKind<Derived, Base> : public detail::KelKindCopy<Derived, Base> {
public:
    using detail::KelKindCopy<Derived, Base>::KelKindCopy;
};

// True when the object is an instance whose class, or a class above it, is named `className`.
// A null object is no instance and never matches.
bool isOrIsADescendent(const KelObject* object, std::string_view className);
bool isOrIsADescendent(const ClassInfo& info, std::string_view className);

} // namespace vellicor::foundation
