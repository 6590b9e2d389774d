#pragma once

#include <QSslServer>
#include <QString>

// A loopback HTTPS server with a given certificate: answers every request
// with a small JSON reply and counts the TLS handshakes begun, so a test
// sees refusals and retries. Runs on the test's event loop.
class TlsTestServer : public QObject
{
public:
    TlsTestServer(const QString &certificatePath, const QString &keyPath);

    QString baseUrl() const; // "https://127.0.0.1:<port>"
    int handshakes() const { return m_handshakes; }
    int served() const { return m_served; }

private:
    void serve(QSslSocket *socket);

    QSslServer m_server;
    int m_handshakes = 0;
    int m_served = 0;
};
