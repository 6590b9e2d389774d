/*
 * Carries a one-line exchange over a local socket: notifyRunning() sends kRaise and waits for
 * kDone, and read() in the running process answers it. listen() uses notifyRunning() as well, to
 * tell a live socket from an abandoned one. The caller asks first and listens only when nobody
 * answered. With an empty m_path both return false at once, and no other start is detected.
 */
#include "SingleInstance.h"

#include "DesktopLogging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 kMaxMessage = 64;
}

SingleInstance::SingleInstance(QString serverPath, QObject *parent)
    : QObject(parent)
    , m_path(std::move(serverPath))
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close(); // removes the socket file
}

QString SingleInstance::defaultServerPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Different config folders get different sockets. Only 16 of the 64 hex digits are used
    // because a local socket's path has room for about a hundred bytes.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(config.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/zurmatv-") + key + QStringLiteral(".socket");
    // No private runtime folder: one of our own in the shared temporary one.
    const QString folder = QDir::tempPath() + QStringLiteral("/zurmatv-%1").arg(::getuid());
    if (!privateFolder(folder)) {
        qCWarning(lcHostDesktop).noquote() << "no private folder for the instance socket:" << folder;
        return {};
    }
    return folder + QStringLiteral("/") + key + QStringLiteral(".socket");
}

bool SingleInstance::privateFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // An existing entry is let through; the checks below decide whether it can be used.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info = {};
    // lstat() does not follow a link, so a link to a folder fails S_ISDIR.
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // Reached only for a folder of this user's, so a mode such as 0755 can be narrowed to 0700.
    return (info.st_mode & 07777) == 0700 || ::chmod(name.constData(), 0700) == 0;
}

bool SingleInstance::peerIsThisUser(qintptr socket)
{
    // The kernel fills in these credentials; the peer does not send them.
    struct ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
           && peer.uid == ::getuid();
}

bool SingleInstance::notifyRunning(int timeoutMs)
{
    if (m_path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Checked before anything is written to the other side.
    if (!peerIsThisUser(socket.socketDescriptor())) {
        qCWarning(lcHostDesktop) << "the instance socket belongs to another user";
        return false;
    }
    socket.write(kRaise);
    socket.waitForBytesWritten(timeoutMs);
    QByteArray answer;
    // The answer may come in pieces. Reading ends at a newline, above kMaxMessage bytes, or when a
    // wait fails; the timeout applies to each wait and not to their sum.
    while (!answer.contains('\n') && answer.size() <= kMaxMessage && socket.waitForReadyRead(timeoutMs))
        answer += socket.read(kMaxMessage + 1 - answer.size());
    socket.disconnectFromServer();
    // Compares the whole answer, so extra bytes after "ok\n" count as a foreign reply.
    if (answer == kDone)
        return true;
    qCWarning(lcHostDesktop) << "something else answers on the instance socket";
    return false;
}

bool SingleInstance::listen()
{
    if (m_path.isEmpty())
        return false;
    // A repeated call does not try again; it reports how the first attempt ended.
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    // Takes effect only when set before listen(), which creates the socket file.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    if (m_server->listen(m_path))
        return true;
    // The socket file exists, so its owner is probed for a short time. If a client does answer, it
    // has been asked to raise its window, its socket stays and this call fails.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError && !notifyRunning(500)) {
        // Nobody answers on it: left over by a run that crashed.
        qCInfo(lcHostDesktop) << "replacing a stale instance socket";
        if (QLocalServer::removeServer(m_path) && m_server->listen(m_path))
            return true;
    }
    qCWarning(lcHostDesktop).noquote() << "cannot listen for other starts:" << m_server->errorString();
    return false;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(socket->socketDescriptor())) {
            qCWarning(lcHostDesktop) << "refused a connection from another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // The request may have arrived before readyRead was connected, and no further signal would
        // announce it.
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket *socket)
{
    // An incomplete line waits for the next readyRead, unless it has already outgrown the limit.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxMessage)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(kMaxMessage);
    if (line != kRaise) {
        socket->abort();
        return;
    }
    qCInfo(lcHostDesktop) << "another start asked to raise the window";
    emit raiseRequested();
    socket->write(kDone);
    socket->flush();
    // Closes only after the pending answer is written; the disconnected signal then deletes the
    // socket.
    socket->disconnectFromServer();
}

#include "moc_SingleInstance.cpp"
