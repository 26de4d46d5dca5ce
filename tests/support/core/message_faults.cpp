#include <gtest/gtest.h>

#include "foundation/alerts.h"

// In every test, an alert or question shown with a placeholder of a catalogue text left unfilled
// fails the test that showed it.
namespace {

const bool faultsFail = [] {
    (void)vellicor::foundation::setMessageFaultHandler([](std::string_view fault) { ADD_FAILURE() << fault; });
    return true;
}();

} // namespace
