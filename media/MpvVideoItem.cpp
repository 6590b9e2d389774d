/*
 * Shows mpv's picture in Qt Quick by letting mpv draw with OpenGL into the item's framebuffer
 * object. The item holds the player and the sink on the GUI thread; the renderer takes the core,
 * sink and window from it in synchronize(), and render() works from those members alone. The
 * render context is created in the first render() that has a core, since mpv needs a current
 * OpenGL context for it.
 */
#include "media/MpvVideoItem.h"

#include "marks/BenchMarks.h"
#include "media/MpvLibrary.h"
#include "media/MpvPlayer.h"
#include "media/MpvRenderContext.h"
#include "media/MpvUpdateSink.h"

#include <mpv/render_gl.h>

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>

namespace {

// mpv looks up its OpenGL functions by name through this; the answer depends on the context
// current on the calling thread.
void *procAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(name)) : nullptr;
}

class MpvRenderer : public QQuickFramebufferObject::Renderer
{
public:
    ~MpvRenderer() override { release(); }

    // Runs while the GUI thread is blocked, so reading the item and its player needs no lock.
    void synchronize(QQuickFramebufferObject *item) override
    {
        auto *video = static_cast<MpvVideoItem *>(item);
        std::shared_ptr<MpvCore> core = video->player() ? video->player()->core() : nullptr;
        if (core != m_core) {
            // The old context is freed before m_core is replaced, so a context is never paired
            // with another core.
            release();
            m_core = std::move(core);
        }
        m_sink = video->updateSink();
        m_window = video->window();
    }

    void render() override
    {
        if (!m_core || (!m_context && !create()))
            return;
        QOpenGLFramebufferObject *fbo = framebufferObject();
        // The last field is the internal format; 0 leaves it unspecified for mpv.
        mpv_opengl_fbo target{int(fbo->handle()), fbo->width(), fbo->height(), 0};
        int flipY = 0;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        const bool newFrame =
            MpvLibrary::get().render_context_update(m_context.get()) & MPV_RENDER_UPDATE_FRAME;
        // Draws even when no frame is new, because a resize gives the item a fresh, empty
        // framebuffer.
        MpvLibrary::get().render_context_render(m_context.get(), params);
        // mpv changes OpenGL state that the scene graph relies on for its own drawing.
        QQuickOpenGLUtils::resetOpenGLState();
        if (newFrame && !m_framesShown++)
            benchmarks::markAtNextSwap(m_window, "video-frame");
    }

private:
    bool create()
    {
        mpv_opengl_init_params gl{procAddress, nullptr};
        char api[] = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, api},
                                     {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (m_context.create(m_core, params, m_sink))
            return true;
        // With no core, render() returns early until synchronize() hands the core over again,
        // which allows another attempt.
        m_core.reset();
        return false;
    }

    void release()
    {
        m_context.reset();
        m_core.reset();
        // Starting again from zero makes the first frame of the next core set the benchmark mark
        // too.
        m_framesShown = 0;
    }

    std::shared_ptr<MpvCore> m_core;
    std::shared_ptr<MpvUpdateSink> m_sink;
    MpvRenderContext m_context;
    QQuickWindow *m_window = nullptr;
    quint64 m_framesShown = 0;
};

} // namespace

MpvVideoItem::MpvVideoItem(QQuickItem *parent)
    : QQuickFramebufferObject(parent)
    , m_sink(std::make_shared<MpvUpdateSink>())
{
    MpvPlayer::prepareProcess();
    m_sink->item = this;
}

MpvVideoItem::~MpvVideoItem()
{
    // The renderer may outlive the item and shares the sink; under the lock, a running callback
    // finishes first and later ones find no item.
    std::lock_guard lock(m_sink->mutex);
    m_sink->item = nullptr;
}

void MpvVideoItem::setPlayer(MpvPlayer *player)
{
    if (player == m_player)
        return;
    m_player = player;
    emit playerChanged();
    update();
}

QQuickFramebufferObject::Renderer *MpvVideoItem::createRenderer() const
{
    // The scene graph takes ownership of the renderer and deletes it.
    return new MpvRenderer;
}

#include "moc_MpvVideoItem.cpp"
