/*
 * Owns one libmpv handle and passes news of the render context from the renderer to the player,
 * queued so that it runs on the player's own thread.
 */
#include "media/MpvCore.h"
#include "media/MpvLibrary.h"

#include "media/MpvPlayer.h"

#include <mpv/client.h>

#include <QMetaObject>

MpvCore::MpvCore(mpv_handle *handle, MpvPlayer *owner)
    : m_handle(handle)
    , m_owner(owner)
{
}

MpvCore::~MpvCore()
{
    MpvLibrary::get().terminate_destroy(m_handle);
}

void MpvCore::renderContextCreated()
{
    // Held while queuing, so that detach() cannot finish, nor the player go away, in between.
    std::lock_guard lock(m_mutex);
    if (MpvPlayer *owner = m_owner)
        QMetaObject::invokeMethod(owner, [owner] { owner->onRenderReady(true); }, Qt::QueuedConnection);
}

void MpvCore::renderContextFreed()
{
    std::lock_guard lock(m_mutex);
    if (MpvPlayer *owner = m_owner)
        QMetaObject::invokeMethod(owner, [owner] { owner->onRenderReady(false); }, Qt::QueuedConnection);
}

void MpvCore::detach()
{
    std::lock_guard lock(m_mutex);
    m_owner = nullptr;
}
