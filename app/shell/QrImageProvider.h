#pragma once

#include <QQuickImageProvider>

// Draws QR codes for "image://qr/<percent-encoded text>": black modules on
// white with a four-module quiet zone, scaled to the requested size.
class QrImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *kId = "qr";

    QrImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The code for `text`; a null image when it cannot be encoded.
    static QImage render(const QByteArray &text, int side);
};
