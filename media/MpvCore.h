#pragma once

#include <QtGlobal>

#include <memory>
#include <mutex>

struct mpv_handle;
class MpvPlayer;

// One libmpv core, shared by the player and the renderer of its video item
// so that the render context is always freed before the core is destroyed.
// The player detaches itself on destruction; the renderer then only frees
// its context and drops its reference.
class MpvCore
{
public:
    MpvCore(mpv_handle *handle, MpvPlayer *owner);
    ~MpvCore();
    MpvCore(const MpvCore &) = delete;
    MpvCore &operator=(const MpvCore &) = delete;

    mpv_handle *handle() const { return m_handle; }

    // Called from the scene-graph thread; queued to the player.
    void renderContextCreated();
    void renderContextFreed();

    void detach();

private:
    mpv_handle *m_handle;
    std::mutex m_mutex;
    MpvPlayer *m_owner;
};
