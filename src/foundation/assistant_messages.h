#pragma once

#include <string>
#include <string_view>

// The assistant's advice for the window in front, one text per kind of window, found by the name
// of the text ("Style Sheet Assistant Message", "@rule CSS2 Editor Assistant Message"). The texts
// are data (resources/core/assistant_messages.txt, in the form of the message catalogue); they are
// kept apart from the catalogue, whose names of the same spelling have texts of their own.
namespace vellicor::foundation {

// The text of that name, exactly as stored (paragraphs apart by CR CR or CR LF CR LF); the empty
// text for a name that holds none.
std::string getAssistantMessage(std::string_view persistentName);

} // namespace vellicor::foundation
