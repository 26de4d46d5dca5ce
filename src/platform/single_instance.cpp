#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <list>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include "platform/application.h"
#include "platform/text_conversion.h"

namespace vellicor::platform {

namespace {

// A hand-over is the path's length in 8 bytes, big-endian, then the path's bytes.
constexpr qsizetype lengthBytes = 8;
// No path a file system takes comes near this; a peer that announces more is not the program.
constexpr quint64 longestPath = 1 << 20;
constexpr int waitMilliseconds = 5000;

bool isPrivateFolder(const QString& folder)
{
    struct stat info { };
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// A file of the program's in the folder: its name and display, kept to one file name, with that
// extension. A display that names a path (a Wayland socket may) goes by a digest of it, so that
// the socket's path stays within what the system takes.
QString programFile(const QString& folder, const std::string& name, const QString& display, const char* extension)
{
    QString file = toQString(name);
    if (!display.isEmpty()) {
        constexpr qsizetype longestDisplay = 32;
        file += " " +
                (display.size() <= longestDisplay && !display.contains('/')
                     ? display
                     : QString::fromLatin1(
                           QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(16)));
    }
    return folder + "/" + file.replace('/', '_') + extension;
}

// The address of the socket at the path; none when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    return address;
}

// A socket descriptor, closed when it goes.
class Socket {
public:
    explicit Socket(int descriptor) : descriptor_(descriptor) { }
    Socket(Socket&& other) noexcept : descriptor_(other.release()) { }
    Socket& operator=(Socket&&) = delete;
    ~Socket()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    bool isValid() const { return descriptor_ >= 0; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

} // namespace

SingleInstance::SingleInstance(std::string name, QString folder, QString display)
    : name_(std::move(name)), folder_(std::move(folder)), display_(std::move(display))
{ }

QString SingleInstance::userRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir::tempPath() + "/vellicor-" + QString::number(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

QString SingleInstance::currentDisplay()
{
    // The platform in use once the application has one; before, the one the environment asks for.
    QString platform = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                           ? QGuiApplication::platformName()
                           : qEnvironmentVariable("QT_QPA_PLATFORM").section(':', 0, 0).section(';', 0, 0);
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString x = qEnvironmentVariable("DISPLAY");
    if (platform.startsWith("wayland"))
        return wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland;
    if (platform == "xcb")
        return x;
    if (!platform.isEmpty())
        return {};
    return wayland.isEmpty() ? x : wayland;
}

QString SingleInstance::fileName(const char* extension) const
{
    return programFile(folder_, name_, display_, extension);
}

QString SingleInstance::serverPath() const { return fileName(".socket"); }

SingleInstance::Outcome SingleInstance::start(const std::optional<std::string>& document)
{
    if (!isPrivateFolder(folder_))
        return Outcome::Alone;
    // Two starts at the same moment must not both take the name.
    QLockFile lock(fileName(".lock"));
    (void)lock.tryLock(waitMilliseconds);
    if (handOver(document))
        return Outcome::HandedOver;
    return listen() ? Outcome::Running : Outcome::Alone;
}

bool SingleInstance::handOver(const std::optional<std::string>& document) const
{
    const std::optional<sockaddr_un> address = socketAddress(serverPath());
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!address || !socket.isValid())
        return false;
    // A running copy that is slow to answer is waited for, so long at each step.
    const timeval wait{waitMilliseconds / 1000, (waitMilliseconds % 1000) * 1000};
    (void)::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    (void)::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return false;
    const std::string path = document.value_or(std::string());
    QByteArray message(lengthBytes, '\0');
    qToBigEndian<quint64>(path.size(), message.data());
    message.append(path.data(), static_cast<qsizetype>(path.size()));
    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t written = ::send(socket.get(), message.constData() + sent,
                                       static_cast<std::size_t>(message.size() - sent), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        sent += written;
    }
    // The running copy closes the connection once it has the whole path.
    for (char answer = 0;;) {
        const ssize_t read = ::recv(socket.get(), &answer, 1, 0);
        if (read == 0 || (read < 0 && errno != EINTR))
            break;
    }
    return true;
}

// The running copy's end: the socket it listens on and the connections it reads hand-overs from,
// each posted as soon as it is whole.
class SingleInstance::Server {
public:
    Server(int listening, QString path)
        : listening_(listening), path_(std::move(path)),
          notifier_(std::make_unique<QSocketNotifier>(listening, QSocketNotifier::Read))
    {
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { acceptAll(); });
    }

    ~Server()
    {
        notifier_.reset();
        while (!connections_.empty())
            drop(connections_.begin());
        // The name goes with the copy that held it.
        ::unlink(QFile::encodeName(path_).constData());
    }

private:
    struct Connection {
        Socket socket;
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
    };
    using Connections = std::list<Connection>;

    void acceptAll()
    {
        for (;;) {
            const int accepted = ::accept4(listening_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (accepted < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            const auto connection = connections_.insert(connections_.end(), Connection{Socket(accepted), nullptr, {}});
            connection->notifier = std::make_unique<QSocketNotifier>(accepted, QSocketNotifier::Read);
            QObject::connect(connection->notifier.get(), &QSocketNotifier::activated, connection->notifier.get(),
                             [this, connection] { receive(connection); });
            receive(connection);
        }
    }

    // Reads what the connection has sent; once the hand-over is whole it is posted and the
    // connection closed. A peer that announces more than a path can be, or leaves before it has
    // sent the whole, is dropped.
    void receive(Connections::iterator connection)
    {
        char chunk[4096];
        for (;;) {
            const ssize_t read = ::recv(connection->socket.get(), chunk, sizeof chunk, 0);
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (read <= 0)
                return drop(connection);
            QByteArray& received = connection->received;
            received.append(chunk, read);
            if (received.size() < lengthBytes)
                continue;
            const auto length = qFromBigEndian<quint64>(received.constData());
            if (length > longestPath)
                return drop(connection);
            if (static_cast<quint64>(received.size() - lengthBytes) >= length) {
                postOpenDocument(received.mid(lengthBytes, static_cast<qsizetype>(length)).toStdString());
                return drop(connection);
            }
        }
    }

    // Closes the connection. Its notifier may be the one now calling: it goes once it has returned.
    void drop(Connections::iterator connection)
    {
        if (QSocketNotifier* notifier = connection->notifier.release()) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        connections_.erase(connection);
    }

    Socket listening_;
    QString path_;
    std::unique_ptr<QSocketNotifier> notifier_;
    Connections connections_;
};

SingleInstance::~SingleInstance() = default;

bool SingleInstance::listen()
{
    const QString path = serverPath();
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address)
        return false;
    // Nobody answered: a name still there was left by a copy that ended without removing it.
    const QByteArray file = QFile::encodeName(path);
    (void)::unlink(file.constData());
    Socket listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!listening.isValid())
        return false;
    if (::bind(listening.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return false;
    // The user's alone, as the folder that holds it is.
    if (::chmod(file.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listening.get(), SOMAXCONN) != 0) {
        (void)::unlink(file.constData());
        return false;
    }
    server_ = std::make_unique<Server>(listening.release(), path);
    return true;
}

} // namespace vellicor::platform
