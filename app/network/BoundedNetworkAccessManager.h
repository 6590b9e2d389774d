#pragma once

#include <QNetworkAccessManager>

// A network access manager whose replies stop at a body size limit: a
// reply that announces or delivers more is aborted and exceededLimit() is
// true (its error may still read NoError when the whole body had already
// arrived in one piece, so readers check exceededLimit()). Redirects are followed only
// within the same scheme, host and port, so headers made for one host never
// reach another.
class BoundedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit BoundedNetworkAccessManager(qint64 maxBodyBytes, QObject *parent = nullptr);

    qint64 maxBodyBytes() const { return m_maxBodyBytes; }
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }

    // True when `reply` was aborted for its size.
    static bool exceededLimit(const QNetworkReply *reply);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    qint64 m_maxBodyBytes;
};
