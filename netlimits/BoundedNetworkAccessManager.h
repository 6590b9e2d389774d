#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <chrono>

// A network access manager whose replies stop at a body size limit: a
// reply that announces or delivers more is aborted and exceededLimit() is
// true (its error may still read NoError when the whole body had already
// arrived in one piece, so readers check exceededLimit()). With a deadline,
// a reply still running when it passes is aborted and pastDeadline() is
// true. Redirects are followed only within the same scheme, host and port,
// so headers and bodies made for one host never reach another.
class BoundedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    // The bounds of a service reply, the same in the app and the host.
    static constexpr qint64 kServiceReplyBytes = 4 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kServiceReplyDeadline{30000};

    // A request carrying this attribute (true) writes its body to disk as it
    // arrives: neither the size limit nor the deadline applies to it.
    static constexpr QNetworkRequest::Attribute kStreamedToDiskAttribute =
        QNetworkRequest::Attribute(QNetworkRequest::User + 1);

    explicit BoundedNetworkAccessManager(qint64 maxBodyBytes, QObject *parent = nullptr);

    qint64 maxBodyBytes() const { return m_maxBodyBytes; }
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }
    // Longest time from a request to its whole answer; zero: none.
    std::chrono::milliseconds deadline() const { return m_deadline; }
    void setDeadline(std::chrono::milliseconds deadline) { m_deadline = deadline; }

    // True when `reply` was aborted for its size.
    static bool exceededLimit(const QNetworkReply *reply);
    // True when `reply` was aborted at the deadline.
    static bool pastDeadline(const QNetworkReply *reply);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    void limitSize(QNetworkReply *reply) const;
    void limitTime(QNetworkReply *reply) const;

    qint64 m_maxBodyBytes;
    std::chrono::milliseconds m_deadline{0};
};
