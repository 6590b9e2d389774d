#pragma once

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MpvPlayer;
struct MpvUpdateSink;

// Draws the picture of an MpvPlayer (render-API output) with OpenGL on the
// scene-graph thread.
class MpvVideoItem : public QQuickFramebufferObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    explicit MpvVideoItem(QQuickItem *parent = nullptr);
    ~MpvVideoItem() override;

    MpvPlayer *player() const { return m_player; }
    void setPlayer(MpvPlayer *player);

    Renderer *createRenderer() const override;

    // For the renderer, read while the GUI thread is blocked in synchronize().
    std::shared_ptr<MpvUpdateSink> updateSink() const { return m_sink; }

signals:
    void playerChanged();

private:
    QPointer<MpvPlayer> m_player;
    std::shared_ptr<MpvUpdateSink> m_sink;
};
