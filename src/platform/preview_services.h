#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "document/browser_preview.h"

class QLockFile;
class QTemporaryDir;

namespace vellicor::platform {

// The browser preview's ground on this system: one private folder per run for the preview files
// (only its owner may enter it, and it goes when the run ends), and the start of a browser as a
// program of its own, with the page's address as its one argument and never through a shell.
//
// A run's folder is named "vellicor-preview-" and six random characters, in `base`, and holds a
// lock file while the run lives, so that a later run can tell the folders that a run left behind
// when it ended without cleaning up.
class PreviewServices : public document::PreviewPort {
public:
    static constexpr const char* folderPrefix = "vellicor-preview-";

    // `base` is where the folders are made: the system's temporary folder unless told.
    explicit PreviewServices(QString base = {});
    ~PreviewServices() override;

    std::optional<std::string> getPreviewFolder() override;
    std::string startBrowser(const std::string& program, const std::string& url) override;

    // Removes the folders of earlier runs of this user that no living run holds any more.
    void removeStaleFolders();

private:
    QString base_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace vellicor::platform
