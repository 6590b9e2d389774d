/*
 * Builds a form-data body with one part for each parameter, followed by the file entries, all with
 * headers from formPart(). A file given by URL is not loaded here: its part refers to an open
 * QFile that is read while the request is sent. The result holds either a body or an error, and
 * the first unreadable file discards all parts built before it.
 */
#include "MultipartBody.h"

#include "QURONetworkUtilsObject.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkRequest>

namespace {

// An empty file name or type leaves out that piece of the header, which is how a plain field
// differs from a file.
QHttpPart formPart(const QString &name, const QString &fileName, const QString &mimeType)
{
    QHttpPart part;
    QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(MultipartBody::quoted(name));
    if (!fileName.isEmpty())
        disposition += QStringLiteral("; filename=\"%1\"").arg(MultipartBody::quoted(fileName));
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
    if (!mimeType.isEmpty())
        part.setHeader(QNetworkRequest::ContentTypeHeader, mimeType);
    return part;
}

} // namespace

// A raw quote would end the quoted header value and a line break would end the header line. For
// example, a"b becomes a%22b.
QString MultipartBody::quoted(const QString &value)
{
    QString out = value;
    out.replace(QLatin1Char('"'), QLatin1String("%22"));
    out.replace(QLatin1Char('\r'), QLatin1String("%0D"));
    out.replace(QLatin1Char('\n'), QLatin1String("%0A"));
    return out;
}

MultipartBody::Result MultipartBody::build(const QVariantMap &params, const QList<QURONetworkPostDataModel> &files)
{
    auto body = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        QHttpPart part = formPart(it.key(), {}, {});
        const QVariant &value = it.value();
        // QVariant::toString() gives an empty string for a map or list, so these are sent as JSON.
        const bool structured = value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantList;
        part.setBody((structured ? QURONetworkUtilsObject::toJsonString(value) : value.toString()).toUtf8());
        body->append(part);
    }
    for (const QURONetworkPostDataModel &model : files) {
        if (model.dataName.isEmpty())
            continue;
        // The URL wins when an entry has both a URL and data; an entry with neither adds no part.
        if (!model.fileUrl.isEmpty()) {
            const QString path = model.fileUrl.isLocalFile() ? model.fileUrl.toLocalFile() : model.fileUrl.toString();
            // The body owns the file, so it stays open as long as the body lives and is closed on
            // the early return below.
            auto *file = new QFile(path, body.get());
            // isFile() turns away folders.
            if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly))
                return {nullptr, QStringLiteral("upload file cannot be read: ") + path};
            // The given name and type count only as a pair: if either is missing, both are taken
            // from the file itself.
            const bool named = !model.fileName.isEmpty() && !model.mimeType.isEmpty();
            const QString name = named ? model.fileName : QFileInfo(path).fileName();
            const QString mime = named ? model.mimeType : QMimeDatabase().mimeTypeForFile(path).name();
            QHttpPart part = formPart(model.dataName, name, mime);
            part.setBodyDevice(file);
            body->append(part);
        } else if (!model.fileData.isEmpty()) {
            // Data has no path to derive these from, so the field's name and a generic binary type
            // fill the gaps.
            QHttpPart part = formPart(model.dataName, model.fileName.isEmpty() ? model.dataName : model.fileName,
                                      model.mimeType.isEmpty() ? QStringLiteral("application/octet-stream")
                                                               : model.mimeType);
            part.setBody(model.fileData);
            body->append(part);
        }
    }
    return {std::move(body), {}};
}
