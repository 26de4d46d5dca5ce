/*
 * Answers questions about a class by following superclass pointers from its ClassInfo up to the
 * root, whose null superclass ends the walk.
 */
#include "foundation/kel_object.h"

namespace vellicor::foundation {

std::vector<std::string_view> KelObject::classChain() const
{
    std::vector<std::string_view> chain;
    for (const ClassInfo* info = &classInfo(); info; info = info->superclass)
        chain.push_back(info->name);
    return chain;
}

bool isOrIsADescendent(const ClassInfo& info, std::string_view className)
{
    for (const ClassInfo* c = &info; c; c = c->superclass)
        if (c->name == className)
            return true;
    return false;
}

bool isOrIsADescendent(const KelObject* object, std::string_view className)
{
    // The null test must come first, since classInfo() is a virtual call on the object.
    return object && isOrIsADescendent(object->classInfo(), className);
}

} // namespace vellicor::foundation
