#include "foundation/file_dialogs.h"

namespace vellicor::foundation {

namespace {
FileDialogsPort* currentPort = nullptr;
}

void setFileDialogsPort(FileDialogsPort* port) { currentPort = port; }
FileDialogsPort* getFileDialogsPort() { return currentPort; }

} // namespace vellicor::foundation
