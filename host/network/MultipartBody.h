#pragma once

#include "QURONetworkPostDataModel.h"

#include <QHttpMultiPart>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

// Builds a multipart/form-data body: each parameter as a text field, then
// each file part whose `dataName` is set, from `fileUrl` or `fileData`.
class MultipartBody
{
public:
    struct Result
    {
        std::unique_ptr<QHttpMultiPart> body; // null on error
        QString error;
    };

    static Result build(const QVariantMap &params, const QList<QURONetworkPostDataModel> &files);
    // A header parameter value with quotes and line breaks made harmless.
    static QString quoted(const QString &value);
};
