#pragma once

#include <string>
#include <string_view>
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

// True when the object is an instance whose class, or a class above it, is named `className`.
// A null object is no instance and never matches.
bool isOrIsADescendent(const KelObject* object, std::string_view className);
bool isOrIsADescendent(const ClassInfo& info, std::string_view className);

} // namespace vellicor::foundation
