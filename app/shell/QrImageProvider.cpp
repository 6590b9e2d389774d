/*
 * Serves QR codes as images to Qt Quick. requestImage() turns the id back into text and picks a
 * side length, and render() encodes the text and paints it module by module. The result is always
 * square and may differ from the requested size, since modules keep whole-pixel sizes.
 */
#include "shell/QrImageProvider.h"

#include <QPainter>
#include <QUrl>

#include <qrencode.h>

#include <memory>

namespace {
constexpr int kQuietZone = 4;
constexpr int kDefaultSide = 240;
} // namespace

QrImageProvider::QrImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage QrImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The longer side counts; an unset size gives -1 and falls to the default.
    int side = qMax(requestedSize.width(), requestedSize.height());
    if (side <= 0)
        side = kDefaultSide;
    const QByteArray text = QUrl::fromPercentEncoding(id.toUtf8()).toUtf8();
    QImage image = render(text, side);
    if (size)
        *size = image.size();
    return image;
}

QImage QrImageProvider::render(const QByteArray &text, int side)
{
    if (text.isEmpty())
        return {};
    // Version 0 lets the library choose the smallest symbol that fits; the deleter frees it on
    // every return.
    std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char *>(text.constData()), 0,
                          QR_ECLEVEL_M),
        QRcode_free);
    if (!code)
        return {};
    const int modules = code->width + 2 * kQuietZone;
    // A 21-module code has 29 with the margins: side 240 gives scale 8 and 232 pixels, while side
    // 20 gives scale 1 and 29 pixels.
    const int scale = qMax(1, side / modules);
    const int pixels = modules * scale;
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of a module byte marks it black; the other bits carry other
            // information.
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale, Qt::black);
        }
    }
    painter.end();
    return image;
}
