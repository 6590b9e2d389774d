/*
 * Ties an mpv render context to the core it draws from and the sink it notifies. create() begins
 * with reset(), so one object can be moved to another core, and reset() does nothing harmful when
 * called twice.
 */
#include "media/MpvRenderContext.h"

#include "media/MediaLogging.h"
#include "media/MpvCore.h"
#include "media/MpvLibrary.h"
#include "media/MpvUpdateSink.h"

#include <mpv/render.h>

bool MpvRenderContext::create(const std::shared_ptr<MpvCore> &core, mpv_render_param *params,
                              std::shared_ptr<MpvUpdateSink> sink)
{
    reset();
    if (MpvLibrary::get().render_context_create(&m_context, core->handle(), params) < 0) {
        qCWarning(lcMpv) << "mpv: render context failed";
        m_context = nullptr;
        return false;
    }
    m_core = core;
    m_sink = std::move(sink);
    // mpv keeps only a raw pointer to the sink, so m_sink must already hold it here.
    MpvLibrary::get().render_context_set_update_callback(
        m_context, [](void *target) { static_cast<MpvUpdateSink *>(target)->requestUpdate(); }, m_sink.get());
    m_core->renderContextCreated();
    return true;
}

void MpvRenderContext::reset()
{
    if (m_context) {
        MpvLibrary::get().render_context_set_update_callback(m_context, nullptr, nullptr);
        MpvLibrary::get().render_context_free(m_context);
        m_context = nullptr;
        m_core->renderContextFreed();
    }
    // The sink and core go last: mpv may call the one until the context is freed, and the other
    // must still be told of it.
    m_sink.reset();
    m_core.reset();
}
