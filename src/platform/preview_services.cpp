#include "platform/preview_services.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "foundation/alerts.h"
#include "foundation/kel_error_handler.h"
#include "foundation/message_catalogue.h"
#include "foundation/operations.h"
#include "foundation/text_routines.h"
#include "platform/text_conversion.h"

extern char** environ;

namespace vellicor::platform {

namespace {

constexpr const char* lockName = "run.lock";

// How often a started program is looked at while it is watched, and afterwards, only so that the
// system can forget it once it ends.
constexpr std::chrono::milliseconds watchStep{100};
constexpr std::chrono::seconds reapStep{2};

// What of a program's error output an alert shows: its first lines, as far as they are short.
constexpr qsizetype saidLines = 12;
constexpr std::size_t saidBytes = 1000;

// A file without a name for a started program's error output: a program that writes to it after
// the editor has ended or stopped reading finds it still open, where a pipe would end it.
int makeOutputFile()
{
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    int file = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file >= 0)
        return file;
    QByteArray name = folder + "/vellicor-output-XXXXXX";
    file = ::mkostemp(name.data(), O_CLOEXEC);
    if (file >= 0)
        ::unlink(name.constData());
    return file;
}

std::string readOutput(int file)
{
    std::string text(64 * 1024, '\0');
    const ssize_t read = ::pread(file, text.data(), text.size(), 0);
    text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    text = foundation::stripTrailingWhitespace(foundation::stripLeadingWhitespace(text));
    QStringList lines = toQString(text).split('\n');
    bool cut = lines.size() > saidLines;
    QString said = lines.mid(0, saidLines).join('\n');
    if (said.size() > static_cast<qsizetype>(saidBytes)) {
        said.truncate(static_cast<qsizetype>(saidBytes));
        cut = true;
    }
    std::string out = foundation::stripTrailingWhitespace(fromQString(said));
    if (cut)
        out += "\u2026";
    return out;
}

// One started program, looked at until it ends: while it is watched, an end with an error is told
// through the callback; afterwards it is only let go of when it ends. The program itself is never
// touched, and goes on when the editor ends.
class StartedProgram : public QObject {
public:
    StartedProgram(QObject& watcher, pid_t pid, int output, EarlyEnd ended)
        : QObject(&watcher), pid_(pid), output_(output), ended_(std::move(ended))
    {
        since_.start();
        timer_.setInterval(watchStep);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
    }
    ~StartedProgram() override
    {
        closeOutput();
        // One that has ended is let go of; one that still runs goes on, unwatched.
        (void)::waitpid(pid_, nullptr, WNOHANG);
    }

private:
    void closeOutput()
    {
        if (output_ >= 0)
            ::close(output_);
        output_ = -1;
    }

    void look()
    {
        int status = 0;
        const pid_t found = ::waitpid(pid_, &status, WNOHANG);
        if (found == 0) {
            if (watching_ && std::chrono::milliseconds(since_.elapsed()) >= earlyEndPeriod) {
                watching_ = false;
                closeOutput();
                timer_.setInterval(reapStep);
            }
            return;
        }
        timer_.stop();
        const bool tell = watching_ && ended_ && found == pid_ &&
                          (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
        std::string how;
        std::string said;
        if (tell) {
            how = WIFSIGNALED(status) ? foundation::substitute(foundation::getMessage("Ended By Signal"),
                                                               {std::to_string(WTERMSIG(status))})
                                      : foundation::substitute(foundation::getMessage("Exit Status"),
                                                               {std::to_string(WEXITSTATUS(status))});
            if (output_ >= 0)
                said = readOutput(output_);
        }
        closeOutput();
        deleteLater();
        if (tell)
            ended_(how, said);
    }

    pid_t pid_;
    int output_;
    bool watching_ = true;
    EarlyEnd ended_;
    QElapsedTimer since_;
    QTimer timer_;
};

// A folder without its lock may be one that a starting run has just made: only one that has
// stood that long is taken for left behind.
constexpr qint64 unlockedFolderAge = 600;

} // namespace

std::string startWatchedProgram(const QString& program, const QStringList& arguments, QObject& watcher, EarlyEnd ended)
{
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const int output = makeOutputFile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    // Nothing of the editor's is handed on.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // A session of its own: the program neither ends with the editor nor hears its terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        if (output >= 0)
            ::close(output);
        return foundation::substitute(foundation::getMessage("Browser Did Not Start"), {std::strerror(error)});
    }
    new StartedProgram(watcher, pid, output, std::move(ended));
    return {};
}

std::string withWhatItSaid(const std::string& message, const std::string& said)
{
    if (said.empty())
        return message;
    return message + "\n\n" + foundation::substitute(foundation::getMessage("Program Said"), {said});
}

// Brings the editor back, once, when it loses the front soon after a browser's start: the
// browser's window has come up and taken it. A browser whose window takes a while to come up is
// waited for; one that takes nothing leaves the focus alone.
class PreviewServices::FrontWatch : public QObject {
public:
    FrontWatch()
    {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationInactive || until_.hasExpired())
                return;
            until_ = QDeadlineTimer(0);
            (void)foundation::getUniversals().perform("Bring Vellicor to Front");
        });
    }

    void arm()
    {
        // An editor that is not in front when the browsers start is where the user left it.
        if (QGuiApplication::applicationState() == Qt::ApplicationActive)
            until_ = QDeadlineTimer(showPeriod);
    }

private:
    QDeadlineTimer until_{0};
};

PreviewServices::PreviewServices(QString base)
    : base_(base.isEmpty() ? QDir::tempPath() : std::move(base)), started_(std::make_unique<QObject>())
{ }

PreviewServices::~PreviewServices()
{
    // The lock goes before its folder.
    lock_.reset();
    folder_.reset();
}

void PreviewServices::bringEditorBackWhenShown()
{
    if (!qGuiApp)
        return;
    if (!front_)
        front_ = std::make_unique<FrontWatch>();
    front_->arm();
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
    return startWatchedProgram(
        info.absoluteFilePath(), {toQString(url)}, *started_,
        [program](const std::string& how, const std::string& said) {
            foundation::showError(withWhatItSaid(
                foundation::substitute(foundation::getMessage("Browser Ended At Once"), {program, how}), said));
        });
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
