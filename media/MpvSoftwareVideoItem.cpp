/*
 * Shows mpv's picture in Qt Quick by rendering in main memory and uploading the result as a
 * texture. A new frame makes mpv call the sink, which queues update() on the item; the scene graph
 * then calls updatePaintNode(), which matches the render context to the player's current core,
 * renders and hands over a copy. The pixel buffer and the image wrapped around it are kept between
 * paints and replaced when the size changes.
 */
#include "media/MpvSoftwareVideoItem.h"

#include "marks/BenchMarks.h"
#include "media/MpvCore.h"
#include "media/MpvLibrary.h"
#include "media/MpvPlayer.h"
#include "media/MpvRenderContext.h"
#include "media/MpvUpdateSink.h"

#include <mpv/render.h>

#include <QQuickWindow>
#include <QSGImageNode>

#include <cstdlib>

namespace {
// mpv's fast paths want rows and the buffer on 64-byte boundaries.
constexpr qsizetype kAlignment = 64;

// Four bytes per pixel, rounded up to a multiple of kAlignment: a width of 100 needs 400 bytes and
// gets 448.
qsizetype alignedStride(int width)
{
    return (qsizetype(width) * 4 + kAlignment - 1) / kAlignment * kAlignment;
}
} // namespace

MpvSoftwareVideoItem::MpvSoftwareVideoItem(QQuickItem *parent)
    : QQuickItem(parent)
    , m_sink(std::make_shared<MpvUpdateSink>())
    , m_pixels(nullptr, std::free)
{
    MpvPlayer::prepareProcess();
    m_sink->item = this;
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents);
}

MpvSoftwareVideoItem::~MpvSoftwareVideoItem()
{
    {
        // Waits for a requestUpdate() in progress on another thread; later calls find a null item
        // and queue nothing.
        std::lock_guard lock(m_sink->mutex);
        m_sink->item = nullptr;
    }
    release();
}

void MpvSoftwareVideoItem::setPlayer(MpvPlayer *player)
{
    if (player == m_player)
        return;
    m_player = player;
    emit playerChanged();
    // The context is not touched here: the next paint sees the other core in ensureContext() and
    // swaps it there.
    update();
}

bool MpvSoftwareVideoItem::ensureContext()
{
    std::shared_ptr<MpvCore> core = m_player ? m_player->core() : nullptr;
    // A player that was destroyed reads as null through the QPointer, so its core and context are
    // let go here as well.
    if (core != m_core)
        release();
    if (m_context || !core)
        return bool(m_context);
    char api[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, api}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (!m_context.create(core, params, m_sink))
        return false;
    // Set only on success: after a failure m_core stays null and the next paint tries again.
    m_core = std::move(core);
    return true;
}

void MpvSoftwareVideoItem::release()
{
    m_context.reset();
    m_core.reset();
    m_framesShown = 0;
}

// Renders the current frame at `size`; false when there is nothing new.
bool MpvSoftwareVideoItem::renderFrame(QSize size)
{
    const bool newFrame = MpvLibrary::get().render_context_update(m_context.get()) & MPV_RENDER_UPDATE_FRAME;
    // A changed size is rendered even without a new frame, so a paused picture follows a resize.
    if (!newFrame && m_frame.size() == size)
        return false;
    if (m_frame.size() != size) {
        const qsizetype stride = alignedStride(size.width());
        // The byte count is a multiple of kAlignment, as aligned_alloc() requires, because the
        // stride is one.
        m_pixels.reset(static_cast<uchar *>(std::aligned_alloc(kAlignment, stride * size.height())));
        if (!m_pixels)
            return false;
        // QImage wraps the buffer without copying it, so m_pixels has to live as long as m_frame
        // is read.
        m_frame = QImage(m_pixels.get(), size.width(), size.height(), stride, QImage::Format_RGB32);
    }
    int mpvSize[2] = {size.width(), size.height()};
    size_t stride = size_t(m_frame.bytesPerLine());
    char format[] = "bgr0"; // QImage::Format_RGB32 on little-endian machines
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, mpvSize},
                                 {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, m_pixels.get()},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (MpvLibrary::get().render_context_render(m_context.get(), params) < 0)
        return false;
    // Redraws for a resize do not count; the mark is set at the first new frame after each
    // release().
    if (newFrame && !m_framesShown++)
        benchmarks::markAtNextSwap(window(), "video-frame");
    return true;
}

QSGNode *MpvSoftwareVideoItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rendering is done in device pixels: an item of 320x180 at a ratio of 1.5 gives a frame of
    // 480x270.
    const QSize size = (this->size() * ratio).toSize();
    if (!window() || size.isEmpty() || !ensureContext()) {
        delete node;
        return nullptr;
    }
    const bool changed = renderFrame(size);
    if (m_frame.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its old texture when it gets another one or is itself deleted.
        node->setOwnsTexture(true);
    }
    // A node created anew has no texture yet, even if the frame did not change since the last one.
    if (changed || !node->texture())
        node->setTexture(window()->createTextureFromImage(m_frame.copy())); // mpv reuses m_pixels
    node->setRect(boundingRect());
    return node;
}

#include "moc_MpvSoftwareVideoItem.cpp"
