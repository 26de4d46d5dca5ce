#include "foundation/kel_text_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

std::string KelTextFile::getName() const { return extractFileName(fileSpecification_); }

bool KelTextFile::fail(int error)
{
    lastError_ = error ? error : EIO;
    return false;
}

bool KelTextFile::fileExists() const
{
    struct stat info { };
    return !fileSpecification_.empty() && ::stat(fileSpecification_.c_str(), &info) == 0;
}

std::optional<std::string> KelTextFile::readAll()
{
    lastError_ = 0;
    if (fileSpecification_.empty()) {
        fail(ENOENT);
        return std::nullopt;
    }
    int fd = ::open(fileSpecification_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(errno);
        return std::nullopt;
    }
    // Read straight into a string sized for the whole file: growing it piece by piece would copy
    // and fault in a large file's pages several times over. One byte more than the size lets the
    // end of the file be seen without growing; a file that grows meanwhile, or one without a
    // size (a pipe), grows the string as it reads.
    struct stat info { };
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0;
    std::string text(sized ? static_cast<std::size_t>(info.st_size) + 1 : std::size_t{4096}, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == text.size())
            text.resize(text.size() * 2);
        ssize_t got = ::read(fd, text.data() + size, text.size() - size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            fail(error);
            return std::nullopt;
        }
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    text.resize(size);
    ::close(fd);
    return text;
}

bool KelTextFile::writeAll(std::string_view text)
{
    lastError_ = 0;
    if (fileSpecification_.empty())
        return fail(ENOENT);
    if (readOnly_)
        return fail(EACCES);

    // Write through a link to the file it names, so the link stays a link.
    std::string target = fileSpecification_;
    if (char* resolved = ::realpath(fileSpecification_.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    struct stat existing { };
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);

    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string temporary = folder + "." + extractFileName(target) + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fail(errno);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);

    const mode_t mode = exists ? (existing.st_mode & 07777) : [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    (void)::fchmod(fd, mode); // keeping the old permissions is a courtesy, not a condition
    int error = 0;
    if (!writeFully(fd, text) || ::fsync(fd) != 0)
        error = errno ? errno : EIO;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        return fail(error);
    }
    return true;
}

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

bool KelTextFile::putFile(std::string_view defaultName)
{
    FileDialogsPort* dialogs = getFileDialogsPort();
    if (!dialogs)
        return false;
    auto chosen = dialogs->chooseFileToSave(filters_, defaultName);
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
