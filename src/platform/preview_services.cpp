#include "platform/preview_services.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"
#include "platform/text_conversion.h"

namespace vellicor::platform {

namespace {

constexpr const char* lockName = "run.lock";

// A folder without its lock may be one that a starting run has just made: only one that has
// stood that long is taken for left behind.
constexpr qint64 unlockedFolderAge = 600;

} // namespace

PreviewServices::PreviewServices(QString base) : base_(base.isEmpty() ? QDir::tempPath() : std::move(base)) { }

PreviewServices::~PreviewServices()
{
    // The lock goes before its folder.
    lock_.reset();
    folder_.reset();
}

std::optional<std::string> PreviewServices::getPreviewFolder()
{
    if (!folder_) {
        auto folder = std::make_unique<QTemporaryDir>(QDir(base_).filePath(QString(folderPrefix) + "XXXXXX"));
        if (!folder->isValid()) {
            foundation::setLastError("No Preview Folder");
            return std::nullopt;
        }
        auto lock = std::make_unique<QLockFile>(folder->filePath(lockName));
        lock->setStaleLockTime(0);
        (void)lock->tryLock(0);
        folder_ = std::move(folder);
        lock_ = std::move(lock);
    }
    return pathFromQString(folder_->path());
}

std::string PreviewServices::startBrowser(const std::string& program, const std::string& url)
{
    // An absolute path can never be read as an option, whatever the file's name.
    const QFileInfo info(pathToQString(program));
    if (!info.exists())
        return foundation::getMessage("Browser Not Found");
    if (!info.isFile() || !info.isExecutable())
        return foundation::getMessage("Browser Not Runnable");
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments({toQString(url)});
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached())
        return {};
    return foundation::substitute(foundation::getMessage("Browser Did Not Start"),
                                  {fromQString(process.errorString())});
}

void PreviewServices::removeStaleFolders()
{
    const QDir base(base_);
    const QString own = folder_ ? QFileInfo(folder_->path()).canonicalFilePath() : QString();
    const auto entries = base.entryInfoList({QString(folderPrefix) + "*"},
                                            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || entry.ownerId() != ::getuid() || entry.canonicalFilePath() == own)
            continue;
        const QString lockPath = QDir(entry.filePath()).filePath(lockName);
        if (QFileInfo::exists(lockPath)) {
            QLockFile lock(lockPath);
            lock.setStaleLockTime(0);
            // Taken only when the run that held it has ended.
            if (!lock.tryLock(0))
                continue;
            lock.unlock();
        } else if (entry.lastModified().secsTo(QDateTime::currentDateTime()) < unlockedFolderAge) {
            continue;
        }
        QDir(entry.filePath()).removeRecursively();
    }
}

} // namespace vellicor::platform
