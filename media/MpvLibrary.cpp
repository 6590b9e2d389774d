/*
 * Loads libmpv at run time and fills one shared table of function pointers from it. load() does
 * the work once and remembers the outcome; get() only hands out the table, so call load() first
 * and use get() when it returned true.
 */
#include "media/MpvLibrary.h"

#include "media/MediaLogging.h"

#include <QLibrary>

namespace {
MpvLibrary g_mpv;

template <class F>
bool resolve(QLibrary &library, F &out, const char *name)
{
    out = reinterpret_cast<F>(library.resolve(name));
    if (!out)
        qCWarning(lcMpv).noquote() << "mpv: libmpv lacks" << name;
    return out != nullptr;
}

bool loadOnce()
{
    // The upper 16 bits of the API version are the major number: 0x20003 >> 16 gives 2, the
    // library version asked for.
    static QLibrary library(QStringLiteral("mpv"), MPV_CLIENT_API_VERSION >> 16);
    if (!library.load()) {
        qCWarning(lcMpv).noquote() << "mpv: cannot load libmpv:" << library.errorString();
        return false;
    }
    MpvLibrary &m = g_mpv;
    // Stops at the first missing name; the entries after it stay null.
    return resolve(library, m.create, "mpv_create") && resolve(library, m.initialize, "mpv_initialize")
        && resolve(library, m.terminate_destroy, "mpv_terminate_destroy")
        && resolve(library, m.set_option_string, "mpv_set_option_string")
        && resolve(library, m.set_property, "mpv_set_property") && resolve(library, m.command, "mpv_command")
        && resolve(library, m.observe_property, "mpv_observe_property")
        && resolve(library, m.request_log_messages, "mpv_request_log_messages")
        && resolve(library, m.set_wakeup_callback, "mpv_set_wakeup_callback")
        && resolve(library, m.wait_event, "mpv_wait_event") && resolve(library, m.error_string, "mpv_error_string")
        && resolve(library, m.render_context_create, "mpv_render_context_create")
        && resolve(library, m.render_context_free, "mpv_render_context_free")
        && resolve(library, m.render_context_render, "mpv_render_context_render")
        && resolve(library, m.render_context_update, "mpv_render_context_update")
        && resolve(library, m.render_context_set_update_callback, "mpv_render_context_set_update_callback");
}
} // namespace

bool MpvLibrary::load()
{
    // Initialised once even when threads race; a failure is kept and not retried.
    static const bool loaded = loadOnce();
    return loaded;
}

const MpvLibrary &MpvLibrary::get()
{
    return g_mpv;
}
