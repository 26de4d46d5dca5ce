#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/browser_preview.h"

class QLockFile;
class QObject;
class QTemporaryDir;

namespace vellicor::platform {

// How long a program that the user chose is watched after its start: one that ends with an error
// within it (a browser that refuses to run, an opener that finds nothing to open with) is told.
constexpr std::chrono::seconds earlyEndPeriod{5};

// Called when a started program ends with an error within the watched period: how it ended
// ("exit status 4") and what it wrote on its error output, trimmed (empty when nothing).
using EarlyEnd = std::function<void(const std::string& how, const std::string& said)>;

// Starts `program` (a full path, run as it is, never through a shell) with the arguments, as a
// program of its own in a session of its own that outlives the editor, and watches it for the
// period above, as long as `watcher` lives. The empty text when it started, otherwise why the
// system could not start it.
std::string startWatchedProgram(const QString& program, const QStringList& arguments, QObject& watcher, EarlyEnd ended);

// The text with what a program said on ending appended, for an alert.
std::string withWhatItSaid(const std::string& message, const std::string& said);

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

    // How long after a browser's start the editor still comes back when it loses the front.
    static constexpr std::chrono::seconds showPeriod{10};

    std::optional<std::string> getPreviewFolder() override;
    std::string startBrowser(const std::string& program, const std::string& url) override;
    void bringEditorBackWhenShown() override;

    // Removes the folders of earlier runs of this user that no living run holds any more.
    void removeStaleFolders();

private:
    class FrontWatch;

    QString base_;
    std::unique_ptr<FrontWatch> front_;
    // The browsers started by this run are watched while it lasts.
    std::unique_ptr<QObject> started_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace vellicor::platform
