#include "SingleInstance.h"

#include "DesktopLogging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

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
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(config.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/zurmatv-") + key + QStringLiteral(".socket");
    // No private runtime folder: the shared temporary one, named per user.
    return QDir::tempPath() + QStringLiteral("/zurmatv-%1-%2.socket").arg(::getuid()).arg(key);
}

bool SingleInstance::notifyRunning(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRaise);
    socket.waitForBytesWritten(timeoutMs);
    const bool answered = socket.waitForReadyRead(timeoutMs) && socket.readLine(kMaxMessage) == kDone;
    if (!answered)
        qCWarning(lcHostDesktop) << "the running client did not answer the raise request";
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    if (m_server->listen(m_path))
        return true;
    if (m_server->serverError() == QAbstractSocket::AddressInUseError && !notifyRunning(500)) {
        // Nobody answers on it: left over by a run that crashed.
        qCInfo(lcHostDesktop) << "replacing a stale instance socket";
        QLocalServer::removeServer(m_path);
        if (m_server->listen(m_path))
            return true;
    }
    qCWarning(lcHostDesktop).noquote() << "cannot listen for other starts:" << m_server->errorString();
    return false;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket *socket)
{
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
    socket->disconnectFromServer();
}
