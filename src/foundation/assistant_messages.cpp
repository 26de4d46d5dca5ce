#include "foundation/assistant_messages.h"

#include "foundation/message_catalogue.h"

extern const unsigned char vellicor_resource_assistant_messages_txt[];
extern const std::size_t vellicor_resource_assistant_messages_txt_size;

namespace vellicor::foundation {

std::string getAssistantMessage(std::string_view persistentName)
{
    static const MessageTable messages = readMessageCatalogue(
        std::string_view(reinterpret_cast<const char*>(vellicor_resource_assistant_messages_txt),
                         vellicor_resource_assistant_messages_txt_size));
    const auto found = messages.find(std::string(persistentName));
    return found == messages.end() || !found->second ? std::string() : *found->second;
}

} // namespace vellicor::foundation
