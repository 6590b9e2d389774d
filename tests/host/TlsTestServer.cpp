#include "TlsTestServer.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True once the buffer holds the headers and the announced body.
bool requestComplete(const QByteArray &buffer)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    qsizetype length = 0;
    for (const QByteArray &line : buffer.left(end).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    return buffer.size() >= end + 4 + length;
}

} // namespace

TlsTestServer::TlsTestServer(const QString &certificatePath, const QString &keyPath)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readFile(certificatePath)));
    tls.setPrivateKey(QSslKey(readFile(keyPath), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(tls);
    connect(&m_server, &QSslServer::startedEncryptionHandshake, this, [this] { ++m_handshakes; });
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (auto *socket = qobject_cast<QSslSocket *>(m_server.nextPendingConnection()))
            serve(socket);
    });
    m_server.listen(QHostAddress::LocalHost);
}

QString TlsTestServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort());
}

void TlsTestServer::serve(QSslSocket *socket)
{
    auto buffer = std::make_shared<QByteArray>();
    auto answer = [this, socket, buffer] {
        *buffer += socket->readAll();
        if (!requestComplete(*buffer))
            return;
        ++m_served;
        const QByteArray body = R"({"secure":true})";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    };
    connect(socket, &QSslSocket::readyRead, socket, answer);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    answer();
}
