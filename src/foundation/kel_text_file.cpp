#include "foundation/kel_text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "foundation/file_name_routines.h"

namespace vellicor::foundation {

namespace {

bool writeFully(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A save's new file beside the file it replaces: ".site.css.vellicor-" and six characters.
std::string temporaryPrefix(std::string_view name) { return "." + std::string(name) + ".vellicor-"; }

// The whole new text of a save that writes the file in place, kept beside it while it does:
// ".site.css.vellicor-interrupted-" and the six characters of the new file it was.
std::string keptCopyPrefix(std::string_view name) { return temporaryPrefix(name) + "interrupted-"; }

KelTextFile::StepHook stepHook = nullptr;

void reachStep(std::string_view step)
{
    if (stepHook)
        stepHook(step);
}

// Makes the names a save has just given or taken in the folder last through a crash of the
// machine. Nothing that depends on it is lost when it fails, so a failure is not reported.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

// The file that a link names, or the path itself.
std::optional<std::string> followLink(const std::string& path, int& error)
{
    struct stat named { };
    if (::lstat(path.c_str(), &named) != 0 || !S_ISLNK(named.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) {
        error = errno;
        return std::nullopt;
    }
    std::string target = resolved;
    std::free(resolved);
    return target;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Calls `found` with the path and status of each of this user's ordinary files in `folder` named
// `prefix` and six characters, as the system names a save's new file: a link or another's file
// may stand for anything.
template <typename Found>
void forEachSavesFile(const std::string& folder, const std::string& prefix, Found found)
{
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
            continue;
        const std::string path = folder + std::string(name);
        struct stat info { };
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            found(path, info);
    }
    ::closedir(listing);
}

// Removes the new files that saves of the file named `name` in `folder` left behind when they were
// killed before they could take the file's place: the save that has just succeeded wrote all they
// held. The longer name of a copy that a save kept while it wrote the file in place is never
// among them.
void removeLeftNewFiles(const std::string& folder, std::string_view name)
{
    forEachSavesFile(folder, temporaryPrefix(name),
                     [](const std::string& path, const struct stat&) { ::unlink(path.c_str()); });
}

// Whether the file at `path` holds exactly `text`: its size, then its bytes read back a piece at a
// time, so that a large text is not held twice.
bool holdsExactly(const std::string& path, std::string_view text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info { };
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                static_cast<std::uintmax_t>(info.st_size) == text.size();
    std::vector<char> piece(std::min<std::size_t>(text.size(), std::size_t(1) << 20));
    for (std::size_t offset = 0; same && offset < text.size();) {
        const ssize_t got = ::pread(fd, piece.data(), std::min(piece.size(), text.size() - offset),
                                    static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        same = got > 0 && std::memcmp(piece.data(), text.data() + offset, static_cast<std::size_t>(got)) == 0;
        offset += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    ::close(fd);
    return same;
}

std::optional<std::chrono::system_clock::time_point> modificationTime(const std::string& path)
{
    struct stat info { };
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    using namespace std::chrono;
    return system_clock::time_point(
        duration_cast<system_clock::duration>(seconds(info.st_mtim.tv_sec) + nanoseconds(info.st_mtim.tv_nsec)));
}

} // namespace

std::string KelTextFile::getName() const { return extractFileName(fileSpecification_); }

bool KelTextFile::fail(int error)
{
    lastError_ = error ? error : EIO;
    return false;
}

bool KelTextFile::fail(const char* reasonKey)
{
    lastError_ = std::string(reasonKey);
    return false;
}

bool KelTextFile::fileExists() const
{
    struct stat info { };
    return !fileSpecification_.empty() && ::stat(fileSpecification_.c_str(), &info) == 0;
}

std::optional<std::string> KelTextFile::readAll(std::size_t largest)
{
    lastError_ = 0;
    if (fileSpecification_.empty()) {
        fail(ENOENT);
        return std::nullopt;
    }
    // Opened without waiting, so that a pipe without a writer is refused rather than waited on.
    int fd = ::open(fileSpecification_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        fail(errno);
        return std::nullopt;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        fail(error);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (S_ISDIR(info.st_mode))
            fail(EISDIR);
        else
            fail("File Is Not Regular");
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > largest) {
        ::close(fd);
        fail("File Too Large");
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    reachStep("reading");
    // Read straight into a string sized for the whole file and not cleared first: growing it piece
    // by piece, or clearing it, would pass over a large file's fresh memory again. One byte more
    // than the size lets the end of the file be seen without growing; a file that grows meanwhile
    // grows the string as it reads, but only to one byte past the largest it may have: a file that
    // another program keeps appending to would otherwise be read as long as it grows.
    const std::size_t tooLarge = largest == std::numeric_limits<std::size_t>::max() ? largest : largest + 1;
    std::string text;
    std::size_t size = 0;
    int error = 0;
    bool ended = false;
    for (std::size_t room = static_cast<std::size_t>(info.st_size) + 1; !ended && size < tooLarge;
         room = tooLarge - room < room ? tooLarge : 2 * room) {
        // The string may be given more room than asked for, but the reading keeps to what was.
        text.resize_and_overwrite(room, [&](char* data, std::size_t) {
            while (size < room) {
                const ssize_t got = ::read(fd, data + size, room - size);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    error = errno;
                if (got <= 0) {
                    ended = true;
                    break;
                }
                size += static_cast<std::size_t>(got);
            }
            return size;
        });
    }
    ::close(fd);
    if (error) {
        fail(error);
        return std::nullopt;
    }
    if (size > largest) {
        fail("File Too Large");
        return std::nullopt;
    }
    return text;
}

bool KelTextFile::writeAll(std::string_view text)
{
    lastError_ = 0;
    if (fileSpecification_.empty())
        return fail(ENOENT);
    if (readOnly_)
        return fail("File Is Read-Only");

    // Write through a link to the file it names, so the link stays a link. A link that names no
    // file, or only itself, is refused: replacing it with a file would lose where it pointed.
    int linkError = 0;
    const std::optional<std::string> followed = followLink(fileSpecification_, linkError);
    if (!followed)
        return linkError == ELOOP    ? fail("Link Loops")
               : linkError == ENOENT ? fail("Link Leads Nowhere")
                                     : fail(linkError);
    const std::string& target = *followed;
    const std::string folder = folderOf(target);
    const std::string name = extractFileName(target);
    lastFolder_ = folder;

    struct stat existing { };
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return fail(errno);
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            return fail(EISDIR);
        if (!S_ISREG(existing.st_mode))
            return fail("File Is Not Regular");
        // The owner's permission counts even for the superuser, who may write anything: a file
        // its owner made read-only is one the user does not want changed.
        if ((existing.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0)
            return fail("File Is Read-Only");
    } else {
        struct stat folderInfo { };
        if (!folder.empty() && ::stat(folder.c_str(), &folderInfo) != 0 && errno == ENOENT)
            return fail("Folder Not Found");
    }

    std::string temporary = folder + temporaryPrefix(name) + "XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        // The file may be writable; it is the folder that takes no new file.
        if (errno == EACCES || errno == EPERM || errno == EROFS)
            return fail("Folder Is Not Writable");
        return fail(errno);
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);

    // Keeping the old owner, group and permissions is a courtesy, not a condition: only the
    // superuser may give a file away, and a user only to a group of theirs. The owner goes first,
    // as changing it takes away the set-user and set-group bits.
    if (exists && ::fchown(fd, existing.st_uid, existing.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    const mode_t mode = exists ? (existing.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    (void)::fchmod(fd, mode);
    int error = 0;
    if (!writeFully(fd, text) || ::fsync(fd) != 0)
        error = errno ? errno : EIO;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        return fail(error);
    }
    reachStep("new text written");
    // The new text is whole on the disk before the file is touched, so a full disk is found out
    // first.
    if (exists && existing.st_nlink > 1) {
        // Writing in place can be cut off part way, leaving neither text whole in the file: the
        // new text stays whole under a name that the next opening of the file looks for, until
        // the file holds it.
        const std::string kept = folder + keptCopyPrefix(name) + temporary.substr(temporary.size() - 6);
        if (::link(temporary.c_str(), kept.c_str()) != 0) {
            error = errno;
            ::unlink(temporary.c_str());
            return fail(error);
        }
        ::unlink(temporary.c_str());
        syncFolder(folder);
        reachStep("new text kept");
        if (!writeInPlace(target, text, kept))
            return false;
    } else {
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            error = errno;
            ::unlink(temporary.c_str());
            return fail(error);
        }
        syncFolder(folder);
    }
    removeLeftNewFiles(folder, name);
    return true;
}

bool KelTextFile::writeInPlace(const std::string& target, std::string_view text, const std::string& keptCopy)
{
    // What the file held, put back should the writing fail part way: the room it took is still
    // the file's, so putting it back needs none more.
    const std::string formerSpecification = std::exchange(fileSpecification_, target);
    const std::optional<std::string> former = readAll();
    fileSpecification_ = formerSpecification;
    if (!former) {
        ::unlink(keptCopy.c_str());
        return false;
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        ::unlink(keptCopy.c_str());
        return fail(error);
    }
    // The copy's time says when the writing began: the file's own time follows within the moment
    // the writing takes, even when it is cut off, so a later one is a later change of the file.
    (void)::utimensat(AT_FDCWD, keptCopy.c_str(), nullptr, 0);
    reachStep("writing in place");
    int error = 0;
    bool restored = false;
    if (!writeFully(fd, text) || ::ftruncate(fd, static_cast<off_t>(text.size())) != 0 || ::fsync(fd) != 0) {
        error = errno ? errno : EIO;
        restored = ::lseek(fd, 0, SEEK_SET) == 0 && writeFully(fd, *former) &&
                   ::ftruncate(fd, static_cast<off_t>(former->size())) == 0 && ::fsync(fd) == 0;
    }
    if (::close(fd) != 0 && !error)
        error = errno;
    reachStep("written in place");
    // Another program may have cut the file short or written into it meanwhile, and the writing
    // would not know: only a file read back whole keeps no copy. One that holds neither text
    // keeps it, and the next opening offers it.
    const bool whole = error ? restored && holdsExactly(target, *former) : holdsExactly(target, text);
    if (whole)
        ::unlink(keptCopy.c_str());
    if (error)
        return fail(error);
    return whole || fail("File Changed While Saved");
}

std::optional<std::string> KelTextFile::findKeptCopy() const
{
    int error = 0;
    const std::optional<std::string> target = fileSpecification_.empty() ? std::nullopt
                                                                         : followLink(fileSpecification_, error);
    if (!target)
        return std::nullopt;
    std::optional<std::string> newest;
    struct timespec newestTime { };
    forEachSavesFile(folderOf(*target), keptCopyPrefix(extractFileName(*target)),
                     [&](const std::string& path, const struct stat& info) {
                         const struct timespec time = info.st_mtim;
                         if (!newest || time.tv_sec > newestTime.tv_sec ||
                             (time.tv_sec == newestTime.tv_sec && time.tv_nsec > newestTime.tv_nsec)) {
                             newest = path;
                             newestTime = time;
                         }
                     });
    return newest;
}

std::optional<std::chrono::system_clock::time_point> KelTextFile::getModificationTime() const
{
    return modificationTime(fileSpecification_);
}

bool KelTextFile::changedSinceKept(const std::string& copy) const
{
    // Beyond the moment that the cut-off writing may have gone on after it began: a signal may split
    // it into several writes, each of which gives the file the time it starts.
    const auto kept = modificationTime(copy);
    const auto changed = getModificationTime();
    return kept && changed && *changed > *kept + std::chrono::seconds(2);
}

std::string KelTextFile::getKeptCopyAside(const std::string& copy)
{
    // ".site.css.vellicor-interrupted-Ab12Cd" is set aside as "site.kept-Ab12Cd.css".
    const std::string name = extractFileName(copy);
    const std::string marker = ".vellicor-interrupted-";
    const auto at = name.rfind(marker);
    const std::string fileName = name.substr(1, at == std::string::npos ? std::string::npos : at - 1);
    const std::string characters = at == std::string::npos ? std::string() : name.substr(at + marker.size());
    const std::string stem = removeFileExtension(fileName);
    return folderOf(copy) + stem + ".kept-" + characters + fileName.substr(stem.size());
}

bool KelTextFile::setKeptCopyAside(const std::string& copy)
{
    // Given its new name before it loses the old one, so that no file of that name is replaced.
    if (::link(copy.c_str(), getKeptCopyAside(copy).c_str()) != 0)
        return false;
    ::unlink(copy.c_str());
    syncFolder(folderOf(copy));
    return true;
}

void KelTextFile::setStepHook(StepHook hook) { stepHook = hook; }

bool KelTextFile::getFile(const std::vector<std::vector<Filter>>& filterGroups)
{
    FileDialogsPort* dialogs = getFileDialogsPort();
    if (!dialogs)
        return false;
    std::vector<Filter> filters;
    for (const auto& group : filterGroups)
        filters.insert(filters.end(), group.begin(), group.end());
    auto chosen = dialogs->chooseFileToOpen(filters);
    if (!chosen)
        return false;
    fileSpecification_ = std::move(*chosen);
    return true;
}

bool KelTextFile::putFile(std::string_view defaultName, const SaveCheck& check)
{
    FileDialogsPort* dialogs = getFileDialogsPort();
    if (!dialogs)
        return false;
    // A file saved before is saved again in its own folder unless the user goes elsewhere.
    std::string proposal(defaultName);
    if (const auto slash = fileSpecification_.rfind('/'); slash != std::string::npos)
        proposal = fileSpecification_.substr(0, slash + 1) + proposal;
    auto chosen = dialogs->chooseFileToSave(filters_, proposal, check);
    if (!chosen)
        return false;
    fileSpecification_ = std::move(*chosen);
    return true;
}

bool KelTextFile::deleteFile()
{
    lastError_ = 0;
    if (::unlink(fileSpecification_.c_str()) != 0)
        return fail(errno);
    return true;
}

} // namespace vellicor::foundation
