#include "model/statements/css_statement.h"

namespace vellicor::statements {

const foundation::ClassInfo CssStatement::kClassInfo{"CSS Statement", nullptr};

} // namespace vellicor::statements
