#pragma once

#include <QJsonObject>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/operations.h"
#include "platform/window.h"

namespace vellicor::test {

// A window made from window data that handles the operations it is given by noting them, in the
// order they come: "Operation", then " from Item" when a window item sent it and ": value" when
// that item then holds a value, or ": input" with the first constant input. Its document notes
// the document's operations the same way, after "document: ".
class RecordingWindow : public platform::Window {
public:
    RecordingWindow(const QJsonObject& prototype, std::initializer_list<const char*> operations,
                    std::initializer_list<const char*> documentOperations = {});

    foundation::OperationTarget* getDocument() override { return &document_; }
    // How many notes that operation has.
    int count(std::string_view operation) const;

    std::vector<std::string> notes;

private:
    void record(foundation::OperationTarget& target, const std::string& who, const std::string& operation);

    foundation::OperationTarget document_;
};

} // namespace vellicor::test
