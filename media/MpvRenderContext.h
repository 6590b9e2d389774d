#pragma once

#include <memory>

class MpvCore;
struct MpvUpdateSink;
struct mpv_render_context;
struct mpv_render_param;

// One mpv render context on a core: its "new frame" callback goes to a sink,
// and the core knows the context exists, so it is freed before the core.
class MpvRenderContext
{
public:
    MpvRenderContext() = default;
    MpvRenderContext(const MpvRenderContext &) = delete;
    MpvRenderContext &operator=(const MpvRenderContext &) = delete;
    ~MpvRenderContext() { reset(); }

    // False (with a warning) when mpv refuses the parameters.
    bool create(const std::shared_ptr<MpvCore> &core, mpv_render_param *params,
                std::shared_ptr<MpvUpdateSink> sink);
    void reset();

    mpv_render_context *get() const { return m_context; }
    explicit operator bool() const { return m_context != nullptr; }

private:
    std::shared_ptr<MpvCore> m_core;
    std::shared_ptr<MpvUpdateSink> m_sink; // kept while mpv may call it
    mpv_render_context *m_context = nullptr;
};
