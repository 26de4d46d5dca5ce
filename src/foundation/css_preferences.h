#pragma once

#include "foundation/kel_preferences.h"

namespace vellicor::foundation {

// The program's preferences object, made from its prototype's defaults.
class CssPreferences : public KelPreferences {
public:
    std::string getName() const override;
    bool load() override;
    bool savePreferences() override;
    bool close() override;
};

} // namespace vellicor::foundation
