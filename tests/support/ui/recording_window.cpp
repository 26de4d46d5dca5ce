#include "support/ui/recording_window.h"

#include <algorithm>

#include "platform/dispatch.h"

namespace vellicor::test {

RecordingWindow::RecordingWindow(const QJsonObject& prototype, std::initializer_list<const char*> operations,
                                 std::initializer_list<const char*> documentOperations)
    : Window(prototype)
{
    for (const char* operation : operations)
        record(*this, "", operation);
    for (const char* operation : documentOperations)
        record(document_, "document: ", operation);
}

int RecordingWindow::count(std::string_view operation) const
{
    return static_cast<int>(std::count_if(notes.begin(), notes.end(), [operation](const std::string& note) {
        const std::string_view text = note.starts_with("document: ") ? std::string_view(note).substr(10) : note;
        return text.starts_with(operation) &&
               (text.size() == operation.size() || text[operation.size()] == ' ' || text[operation.size()] == ':');
    }));
}

void RecordingWindow::record(foundation::OperationTarget& target, const std::string& who, const std::string& operation)
{
    target.addOperation(operation, [this, who, operation](const foundation::OperationInputs& inputs) {
        std::string note = who + operation;
        if (const platform::Sender* sender = platform::senderOf(inputs); sender && sender->item.widget()) {
            note += " from " + sender->item.getName();
            if (const std::string value = sender->item.getValue(); !value.empty())
                note += ": " + value;
        } else if (!inputs.texts.empty()) {
            note += ": " + inputs.texts.front();
        }
        notes.push_back(note);
        return true;
    });
}

} // namespace vellicor::test
