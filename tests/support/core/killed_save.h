#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vellicor::test {

// Saves `text` into the file at `path` as the program does, in a process of its own that ends at
// the named step of the save (foundation::KelTextFile::setStepHook), as a killed program
// would. At "writing in place" it ends part way through that writing, after half the text.
// Answers whether the save was ended there; false when it finished, or failed before. In that
// process, `atEachStep` is called at every step the save reaches, before it may be ended there.
bool saveKilledAt(const std::string& path, const std::string& text, std::string_view step,
                  const std::function<void(std::string_view step)>& atEachStep = {});

} // namespace vellicor::test
