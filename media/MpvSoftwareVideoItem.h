#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "media/MpvRenderContext.h"

#include <memory>

class MpvCore;
class MpvPlayer;
struct MpvUpdateSink;

// Draws the picture of an MpvPlayer without a GPU: mpv's software renderer
// writes each new frame into an image that the scene graph shows. For windows
// on the software scene-graph backend.
class MpvSoftwareVideoItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    explicit MpvSoftwareVideoItem(QQuickItem *parent = nullptr);
    ~MpvSoftwareVideoItem() override;

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);

signals:
    void playerChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    bool ensureContext();
    void release();
    bool renderFrame(QSize size);

    QPointer<MpvPlayer> m_player;
    std::shared_ptr<MpvUpdateSink> m_sink;
    std::shared_ptr<MpvCore> m_core;
    MpvRenderContext m_context;
    std::unique_ptr<uchar, void (*)(void *)> m_pixels;
    QImage m_frame;
    quint64 m_framesShown = 0;
};
