#pragma once

#include <QNetworkReply>
#include <QString>

// Why a request of the native HTTP client failed. `message` is for logs and
// callers; it never holds header values.
struct NetworkError
{
    QNetworkReply::NetworkError code = QNetworkReply::UnknownNetworkError;
    int httpStatus = 0; // 0 when no response arrived
    QString message;
};
