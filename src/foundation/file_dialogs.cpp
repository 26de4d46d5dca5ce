#include "foundation/file_dialogs.h"

namespace vellicor::foundation {

namespace {
FileDialogsPort* currentPort = nullptr;
std::string dialogsFolder;
} // namespace

void setFileDialogsPort(FileDialogsPort* port) { currentPort = port; }
FileDialogsPort* getFileDialogsPort() { return currentPort; }

const std::string& getFileDialogsFolder() { return dialogsFolder; }
void setFileDialogsFolder(std::string folder) { dialogsFolder = std::move(folder); }

} // namespace vellicor::foundation
