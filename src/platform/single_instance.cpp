#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QtEndian>
#include <sys/stat.h>
#include <unistd.h>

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

// Reads one hand-over from a connection and posts it.
void receive(QLocalSocket* socket)
{
    auto buffer = std::make_shared<QByteArray>();
    auto read = [socket, buffer] {
        buffer->append(socket->readAll());
        if (buffer->size() < lengthBytes)
            return;
        const auto length = qFromBigEndian<quint64>(buffer->constData());
        if (length > longestPath) {
            socket->abort();
            return;
        }
        if (static_cast<quint64>(buffer->size() - lengthBytes) < length)
            return;
        postOpenDocument(buffer->mid(lengthBytes, static_cast<qsizetype>(length)).toStdString());
        socket->disconnectFromServer();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->bytesAvailable() > 0)
        read();
}

} // namespace

SingleInstance::SingleInstance(std::string name, QString folder, QString display)
    : name_(std::move(name)), folder_(std::move(folder)), display_(std::move(display))
{ }

SingleInstance::~SingleInstance() = default;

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
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    if (!socket.waitForConnected(waitMilliseconds))
        return false;
    const std::string path = document.value_or(std::string());
    QByteArray message(lengthBytes, '\0');
    qToBigEndian<quint64>(path.size(), message.data());
    message.append(path.data(), static_cast<qsizetype>(path.size()));
    socket.write(message);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(waitMilliseconds)) { }
    // The running copy closes the connection once it has the whole path.
    if (socket.state() == QLocalSocket::ConnectedState)
        (void)socket.waitForDisconnected(waitMilliseconds);
    return true;
}

bool SingleInstance::listen()
{
    // Nobody answered: a name still there was left by a copy that ended without removing it.
    QLocalServer::removeServer(serverPath());
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverPath())) {
        server_.reset();
        return false;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [server = server_.get()] {
        while (QLocalSocket* socket = server->nextPendingConnection())
            receive(socket);
    });
    return true;
}

} // namespace vellicor::platform
