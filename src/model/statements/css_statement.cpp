#include "model/statements/css_statement.h"

namespace vellicor::statements {

const foundation::ClassInfo CssStatement::kClassInfo{"CSS Statement", nullptr};

std::uint64_t CssStatement::newEdition()
{
    // The model serves one thread; 64 bits never run out.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace vellicor::statements
