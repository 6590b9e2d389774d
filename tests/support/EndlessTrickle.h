#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A loopback server that sends the headers of a 200 answer, then one byte
// every 50 ms for ever: an answer the transfer time-out never ends.
class EndlessTrickle
{
public:
    EndlessTrickle()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
            auto *timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("1\r\n \r\n"); });
            timer->start(50);
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/stream").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};
