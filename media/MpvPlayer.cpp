/*
 * Drives one libmpv core and mirrors its state for Qt. Calls such as pause(), seek() or
 * setVolume() only send a property or command to mpv; the matching members change later, when
 * mpv's thread calls wakeup(), drainEvents() runs on the player's thread and each event goes
 * through handleEvent(), which signals what changed. With the render-API output, opens are held
 * until the renderer reports its context. If the core cannot be created, m_core stays null, so
 * code that talks to mpv has to check it first.
 */
#include "media/MpvPlayer.h"

#include "media/GraphicsChoice.h"
#include "media/MediaLogging.h"
#include "media/MpvCore.h"
#include "media/MpvLibrary.h"
#include "media/MpvNames.h"
#include "media/VolumeMemory.h"

#include <mpv/client.h>

#include <QQuickWindow>

#include <algorithm>
#include <utility>
#include <clocale>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// Tags given to observe_property; mpv returns them in reply_userdata, which is how
// handlePropertyChange() tells the properties apart without comparing names.
enum Observed : quint64 {
    kObserveTimePos = 1,
    kObserveDuration,
    kObservePause,
    kObserveVolume,
    kObserveSpeed,
    kObservePlaylistPos,
    kObservePlaylistCount,
    kObservePausedForCache,
    kObserveCacheState,
    kObserveDisplayWidth,
    kObserveDisplayHeight,
};

// The value of `key` in an mpv map node, or nullptr.
const mpv_node *mapValue(const mpv_node *map, const char *key)
{
    // A null or non-map node counts as a missing key, so lookups can be chained without checks in
    // between.
    if (!map || map->format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    const mpv_node_list *list = map->u.list;
    for (int i = 0; list && i < list->num; ++i) {
        if (list->keys[i] && std::strcmp(list->keys[i], key) == 0)
            return &list->values[i];
    }
    return nullptr;
}

// Accepts both numeric formats a node may carry; anything else, a missing node included, gives
// nullopt rather than a misleading 0.
std::optional<double> number(const mpv_node *node)
{
    if (!node)
        return std::nullopt;
    if (node->format == MPV_FORMAT_DOUBLE)
        return node->u.double_;
    if (node->format == MPV_FORMAT_INT64)
        return double(node->u.int64);
    return std::nullopt;
}

void setOption(mpv_handle *handle, const char *name, const QString &value)
{
    MpvLibrary::get().set_option_string(handle, name, value.toUtf8().constData());
}

void setMpvProperty(mpv_handle *handle, const char *name, mpv_format format, void *value)
{
    if (const int rc = MpvLibrary::get().set_property(handle, name, format, value); rc < 0)
        qCWarning(lcMpv).noquote() << "mpv: setting" << name << "failed:" << MpvLibrary::get().error_string(rc);
}

// mpv takes times in seconds, this class in milliseconds: 90500 becomes "90.500".
QString seconds(double ms)
{
    return QString::number(ms / 1000.0, 'f', 3);
}

// mpv keeps "pause" from one file to the next: set it with every open.
QStringList pauseCommand(bool paused)
{
    return {QString::fromLatin1(mpvname::kSet), QString::fromLatin1(mpvname::kPause),
            paused ? QStringLiteral("yes") : QStringLiteral("no")};
}

} // namespace

void MpvPlayer::prepareProcess()
{
    // Runs for the first player or an earlier direct call, whichever comes first; later calls do
    // nothing.
    static std::once_flag once;
    std::call_once(once, [] {
        std::setlocale(LC_NUMERIC, "C"); // mpv_create fails under other numeric locales
        if (!graphics::chosen()) // the program chose its backend already
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    });
}

namespace {

// Built on first use, so it is ready whenever setDefaultOptions() or a constructor asks. Changing
// it affects only players made afterwards.
MpvPlayer::Options &defaultPlayerOptions()
{
    static MpvPlayer::Options options;
    return options;
}

} // namespace

void MpvPlayer::setDefaultOptions(const Options &options)
{
    defaultPlayerOptions() = options;
}

MpvPlayer::MpvPlayer(QObject *parent)
    : MpvPlayer(defaultPlayerOptions(), parent)
{
}

MpvPlayer::MpvPlayer(const Options &options, QObject *parent)
    : QObject(parent)
{
    initialize(options);
}

MpvPlayer::~MpvPlayer()
{
    if (!m_core)
        return;
    mpv_handle *handle = m_core->handle();
    // Order matters: first mpv's thread must stop calling into this object, then detach() keeps
    // the renderer from queuing calls to it. Only after that is playback stopped and the reference
    // dropped.
    MpvLibrary::get().set_wakeup_callback(handle, nullptr, nullptr);
    m_core->detach();
    // The renderer may keep the core alive a little longer; stop now.
    const char *stop[] = {mpvname::kStop, nullptr};
    MpvLibrary::get().command(handle, stop);
    // Destroys the core if this was the last reference; otherwise the renderer's reference does so
    // later.
    m_core.reset();
}

void MpvPlayer::initialize(const Options &options)
{
    prepareProcess();
    // load() has to succeed before get() is used, as the entry points are null until then.
    mpv_handle *handle = MpvLibrary::load() ? MpvLibrary::get().create() : nullptr;
    if (!handle) {
        qCWarning(lcMpv) << "mpv: create failed";
        return;
    }
    setOption(handle, mpvname::kVo, options.videoOutput);
    // Left unset when empty, so that mpv picks the output itself.
    if (!options.audioOutput.isEmpty())
        setOption(handle, mpvname::kAo, options.audioOutput);
    if (!options.audioDevice.isEmpty())
        setOption(handle, mpvname::kAudioDevice, options.audioDevice);
    // Keeps the core running with nothing loaded: before the first open and after the last file
    // has ended.
    setOption(handle, mpvname::kIdle, QStringLiteral("yes"));
    // A file that reaches its end is then unloaded and reported with an end-file event, which is
    // what sets `completed`.
    setOption(handle, mpvname::kKeepOpen, QStringLiteral("no"));
    setOption(handle, mpvname::kTerminal, QStringLiteral("no"));
    setOption(handle, mpvname::kHwdec, QStringLiteral("no"));
    setOption(handle, mpvname::kInputDefaultBindings, QStringLiteral("no"));
    if (const auto volume = VolumeMemory::remembered())
        setOption(handle, mpvname::kVolume, QString::number(*volume));
    MpvLibrary::get().request_log_messages(handle, "warn");
    if (MpvLibrary::get().initialize(handle) < 0) {
        qCWarning(lcMpv) << "mpv: initialise failed";
        // No MpvCore owns the handle yet, so it has to be released here.
        MpvLibrary::get().terminate_destroy(handle);
        return;
    }
    // With any other video output no render context is awaited and opens go to mpv at once.
    m_needsRenderer = options.videoOutput == QLatin1String(mpvname::kVoRenderApi);
    // From here on the handle belongs to MpvCore, and isValid() is true.
    m_core = std::make_shared<MpvCore>(handle, this);

    // The format requested here decides which of `real`, `integer` or `flag` carries the value in
    // handlePropertyChange(); change both together.
    MpvLibrary::get().observe_property(handle, kObserveTimePos, mpvname::kTimePos, MPV_FORMAT_DOUBLE);
    MpvLibrary::get().observe_property(handle, kObserveDuration, mpvname::kDuration, MPV_FORMAT_DOUBLE);
    MpvLibrary::get().observe_property(handle, kObservePause, mpvname::kPause, MPV_FORMAT_FLAG);
    MpvLibrary::get().observe_property(handle, kObserveVolume, mpvname::kVolume, MPV_FORMAT_DOUBLE);
    MpvLibrary::get().observe_property(handle, kObserveSpeed, mpvname::kSpeed, MPV_FORMAT_DOUBLE);
    MpvLibrary::get().observe_property(handle, kObservePlaylistPos, mpvname::kPlaylistPos, MPV_FORMAT_INT64);
    MpvLibrary::get().observe_property(handle, kObservePlaylistCount, mpvname::kPlaylistCount, MPV_FORMAT_INT64);
    MpvLibrary::get().observe_property(handle, kObservePausedForCache, mpvname::kPausedForCache, MPV_FORMAT_FLAG);
    MpvLibrary::get().observe_property(handle, kObserveCacheState, mpvname::kDemuxerCacheState, MPV_FORMAT_NODE);
    MpvLibrary::get().observe_property(handle, kObserveDisplayWidth, mpvname::kDisplayWidth, MPV_FORMAT_INT64);
    MpvLibrary::get().observe_property(handle, kObserveDisplayHeight, mpvname::kDisplayHeight, MPV_FORMAT_INT64);
    // A lambda without captures converts to the C callback type, so the player travels as the
    // context pointer. The destructor clears it.
    MpvLibrary::get().set_wakeup_callback(
        handle, [](void *self) { static_cast<MpvPlayer *>(self)->wakeup(); }, this);
    VolumeMemory::follow(this);
}

// mpv's thread: coalesce wake-ups into one queued drain on the GUI thread.
void MpvPlayer::wakeup()
{
    // exchange() returns the old value, so only the first wake-up since the last drain queues a
    // call; ten in a row still give one drain.
    if (!m_wakeupQueued.exchange(true))
        QMetaObject::invokeMethod(this, &MpvPlayer::drainEvents, Qt::QueuedConnection);
}

void MpvPlayer::drainEvents()
{
    // Cleared before reading, not after: an event that arrives during the loop then queues another
    // drain instead of being left unnoticed.
    m_wakeupQueued = false;
    if (!m_core)
        return;
    // Checked on each pass because handling an event emits signals, and their receivers run before
    // the next read.
    while (m_core) {
        // A timeout of 0 returns at once, with MPV_EVENT_NONE when the queue is empty. The event
        // stays valid only until the next wait_event call, so handlers must copy what they keep.
        mpv_event *event = MpvLibrary::get().wait_event(m_core->handle(), 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MpvPlayer::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE:
        handlePropertyChange(event);
        break;
    case MPV_EVENT_START_FILE:
        setErrorText({});
        setOpening(true);
        setCompleted(false);
        // The old file's position is not this one's: it starts where asked.
        setPosition(std::exchange(m_startMs, 0.0));
        // Now that the chosen entry has started, the rest of the playlist can be added around it.
        completePlaylist();
        break;
    case MPV_EVENT_FILE_LOADED:
        // State first, signal last: a receiver of fileLoaded() already sees the file as
        // initialized and no longer opening.
        setOpening(false);
        setHasFile(true);
        emit fileLoaded();
        break;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<const mpv_event_end_file *>(event.data);
        // Before the outcome is published, so that receivers of completedChanged() or
        // errorOccurred() no longer see a playing file.
        setHasFile(false);
        setOpening(false);
        // Without a sound device the picture plays on, and mpv reports the
        // end of such a file as an audio error: it still reached its end.
        const bool playedWithoutSound = end->reason == MPV_END_FILE_REASON_ERROR
                                        && end->error == MPV_ERROR_AO_INIT_FAILED;
        // Other reasons, such as a stop or a replacement by another file, are neither completion
        // nor error and leave both unset.
        if (end->reason == MPV_END_FILE_REASON_EOF || playedWithoutSound) {
            setCompleted(true);
        } else if (end->reason == MPV_END_FILE_REASON_ERROR) {
            const QString message = QString::fromUtf8(MpvLibrary::get().error_string(end->error));
            qCWarning(lcMpv).noquote() << "mpv: cannot play:" << message;
            setErrorText(message);
            emit errorOccurred(message);
        }
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *msg = static_cast<const mpv_event_log_message *>(event.data);
        qCWarning(lcMpv).noquote() << "mpv:" << msg->prefix << QString::fromUtf8(msg->text).trimmed();
        break;
    }
    default:
        break;
    }
}

void MpvPlayer::handlePropertyChange(const mpv_event &event)
{
    const auto *prop = static_cast<const mpv_event_property *>(event.data);
    // mpv reports an unavailable property with MPV_FORMAT_NONE. Position, duration, pause, volume
    // and speed then keep their last value, while size, playlist and cache state fall back to
    // empty.
    const bool has = prop->format != MPV_FORMAT_NONE && prop->data;
    const double real = has && prop->format == MPV_FORMAT_DOUBLE ? *static_cast<double *>(prop->data) : 0;
    const qint64 integer = has && prop->format == MPV_FORMAT_INT64 ? *static_cast<int64_t *>(prop->data) : 0;
    const bool flag = has && prop->format == MPV_FORMAT_FLAG && *static_cast<int *>(prop->data) != 0;

    switch (event.reply_userdata) {
    case kObserveTimePos:
        if (has)
            setPosition(real * 1000.0);
        break;
    case kObserveDuration:
        if (has && real * 1000.0 != m_duration) {
            m_duration = real * 1000.0;
            emit durationChanged(m_duration);
        }
        break;
    case kObservePause:
        if (has && flag != m_paused) {
            // Taken before m_paused changes. Without a loaded file isPlaying() is false on both
            // sides, so a pause change then emits nothing.
            const bool wasPlaying = isPlaying();
            m_paused = flag;
            if (wasPlaying != isPlaying())
                emit playingChanged();
        }
        break;
    case kObserveVolume:
        if (has && real != m_volume) {
            m_volume = real;
            emit volumeChanged();
        }
        break;
    case kObserveSpeed:
        if (has && real != m_rate) {
            m_rate = real;
            emit rateChanged();
        }
        break;
    case kObservePausedForCache:
        // An unavailable property leaves `flag` false, which counts as not waiting for the cache.
        setPausedForCache(flag);
        break;
    case kObserveCacheState:
        setBufferedRanges(has && prop->format == MPV_FORMAT_NODE ? static_cast<const mpv_node *>(prop->data) : nullptr);
        break;
    case kObserveDisplayWidth:
        // Width and height arrive as separate events, so the size can pass through a mixed state:
        // from empty to 1920x1080 it may first be 1920x0.
        setNaturalSize(QSize(has ? int(integer) : 0, m_naturalSize.height()));
        break;
    case kObserveDisplayHeight:
        setNaturalSize(QSize(m_naturalSize.width(), has ? int(integer) : 0));
        break;
    case kObservePlaylistPos:
    case kObservePlaylistCount: {
        int &target = event.reply_userdata == kObservePlaylistPos ? m_playlistIndex : m_playlistCount;
        // Without a value the index becomes -1, meaning no entry, and the count 0.
        const int value = has ? int(integer) : (event.reply_userdata == kObservePlaylistPos ? -1 : 0);
        if (value != target) {
            target = value;
            emit playlistChanged();
        }
        break;
    }
    default:
        break;
    }
}

void MpvPlayer::setHasFile(bool hasFile)
{
    if (hasFile == m_hasFile)
        return;
    // Playing depends on m_hasFile as well as on the pause flag, so loading a file in the paused
    // state changes `initialized` but not `playing`.
    const bool wasPlaying = isPlaying();
    m_hasFile = hasFile;
    if (wasPlaying != isPlaying())
        emit playingChanged();
    emit initializedChanged();
}

// Buffering is derived from m_opening, m_pausedForCache and m_errorText. Each of their setters
// compares isBuffering() before and after, so that bufferingChanged() fires only on a real change:
// if opening ends while the cache is still filling, nothing is emitted.
void MpvPlayer::setOpening(bool opening)
{
    const bool was = isBuffering();
    m_opening = opening;
    if (was != isBuffering())
        emit bufferingChanged();
}

void MpvPlayer::setPausedForCache(bool paused)
{
    const bool was = isBuffering();
    m_pausedForCache = paused;
    if (was != isBuffering())
        emit bufferingChanged();
}

void MpvPlayer::setErrorText(const QString &text)
{
    if (text == m_errorText)
        return;
    // An error text turns buffering off even while a flag is still set, and clearing it can turn
    // buffering back on.
    const bool was = isBuffering();
    m_errorText = text;
    emit errorTextChanged();
    if (was != isBuffering())
        emit bufferingChanged();
}

// Rebuilds the whole list from mpv's cache node; a null node gives an empty list.
void MpvPlayer::setBufferedRanges(const mpv_node *cacheState)
{
    QList<Range> ranges;
    const mpv_node *seekable = mapValue(cacheState, mpvname::kSeekableRanges);
    if (seekable && seekable->format == MPV_FORMAT_NODE_ARRAY && seekable->u.list) {
        for (int i = 0; i < seekable->u.list->num; ++i) {
            const mpv_node *range = &seekable->u.list->values[i];
            const auto start = number(mapValue(range, mpvname::kRangeStart));
            const auto end = number(mapValue(range, mpvname::kRangeEnd));
            // Drops ranges with a missing bound or an end before the start. A range from 12.5 to
            // 40 seconds is stored as 12500 to 40000.
            if (start && end && *end >= *start)
                ranges.append({*start * 1000.0, *end * 1000.0});
        }
    }
    if (ranges == m_bufferedRanges)
        return;
    m_bufferedRanges = ranges;
    emit bufferedRangesChanged();
}

QVariantList MpvPlayer::bufferedRangesVariant() const
{
    QVariantList list;
    for (const Range &range : m_bufferedRanges)
        list.append(QVariantMap{{QStringLiteral("start"), range.startMs}, {QStringLiteral("end"), range.endMs}});
    return list;
}

void MpvPlayer::setNaturalSize(QSize size)
{
    if (size == m_naturalSize)
        return;
    m_naturalSize = size;
    emit naturalSizeChanged();
}

void MpvPlayer::setCompleted(bool completed)
{
    if (completed == m_completed)
        return;
    m_completed = completed;
    emit completedChanged(completed);
}

void MpvPlayer::command(const QStringList &args)
{
    if (!m_core)
        return;
    // Owns the UTF-8 bytes that argv points into, so it must stay alive and unchanged until the
    // command has returned.
    std::vector<QByteArray> utf8;
    utf8.reserve(args.size());
    for (const QString &arg : args)
        utf8.push_back(arg.toUtf8());
    std::vector<const char *> argv;
    for (const QByteArray &arg : utf8)
        argv.push_back(arg.constData());
    // mpv finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    // Synchronous: mpv does not keep the order of asynchronous commands.
    if (const int rc = MpvLibrary::get().command(m_core->handle(), argv.data()); rc < 0)
        qCWarning(lcMpv).noquote() << "mpv:" << args.first() << "failed:" << MpvLibrary::get().error_string(rc);
}

// The commands stay together as one batch, so the pause setting reaches mpv before the file it
// applies to, whether they run now or later.
void MpvPlayer::loadOrQueue(std::vector<QStringList> commands)
{
    if (isWaitingForRenderer()) {
        m_pending = std::move(commands); // a later open supersedes an earlier one
        return;
    }
    for (const QStringList &args : commands)
        command(args);
}

void MpvPlayer::onRenderReady(bool ready)
{
    // Set before the queued commands run. When the context goes away, it makes later opens wait
    // again.
    m_renderReady = ready;
    if (!ready)
        return;
    // Taken out of the member first, so that the batch is sent once and a later context does not
    // replay it.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (const QStringList &args : pending)
        command(args);
}

void MpvPlayer::open(const QString &url, double startMs, bool paused)
{
    if (!m_core) {
        setErrorText(QStringLiteral("no media engine"));
        return;
    }
    // Shown as opening right away, without waiting for mpv's start event, which may be long in
    // coming if the renderer is not ready. The old error goes first, since it would suppress
    // buffering.
    setErrorText({});
    setOpening(true);
    // Kept for the start event, which takes it as the first position and resets it to 0, so that a
    // following entry does not inherit it.
    m_startMs = std::max(0.0, startMs);
    // Forgets the entries of an earlier openPlaylist(), which would otherwise be added around this
    // file.
    m_playlistRest = {};
    QStringList load{QString::fromLatin1(mpvname::kLoadFile), url, QString::fromLatin1(mpvname::kReplace)};
    if (startMs > 0)
        load.append(QLatin1String(mpvname::kStartOption) + seconds(startMs));
    // The gate is asked only if the caller did not want a pause already; when it refuses, the file
    // still loads but is held.
    loadOrQueue({pauseCommand(paused || !mayStart()), load});
}

void MpvPlayer::openPlaylist(const QStringList &urls, int index, bool paused)
{
    // A bad index is logged and leaves whatever plays untouched.
    if (urls.isEmpty() || index < 0 || index >= urls.size()) {
        qCWarning(lcMpv) << "mpv: no playlist entry" << index << "of" << urls.size();
        return;
    }
    setErrorText({});
    setOpening(true);
    m_startMs = 0;
    // Start the chosen entry at once; the others are put around it when it
    // has started (mpv resets the current entry while leaving idle).
    m_playlistRest = {urls, index};
    loadOrQueue({pauseCommand(paused || !mayStart()),
                 {QString::fromLatin1(mpvname::kLoadFile), urls[index], QString::fromLatin1(mpvname::kReplace)}});
}

void MpvPlayer::completePlaylist()
{
    if (m_playlistRest.urls.isEmpty())
        return;
    // Emptied before any command is sent, so the start events of later entries do not add the list
    // again.
    const auto [urls, index] = std::exchange(m_playlistRest, {});
    const QString load = QString::fromLatin1(mpvname::kLoadFile);
    for (int i = 0; i < urls.size(); ++i) {
        if (i != index)
            command({load, urls[i], QString::fromLatin1(mpvname::kAppend)});
    }
    // The chosen entry sits at 0 with the others behind it in order. mpv inserts it before the
    // entry now at the target index: for a, b, c, d with index 2 the list is c, a, b, d, and
    // moving 0 to 3 gives a, b, c, d. For index 0 it is already in place.
    if (index > 0)
        command({QString::fromLatin1(mpvname::kPlaylistMove), QStringLiteral("0"), QString::number(index + 1)});
}

void MpvPlayer::setPosition(double positionMs)
{
    // Emits even for an unchanged value, so each report from mpv and each file start reaches the
    // receivers.
    m_position = positionMs;
    emit positionChanged(m_position);
}

void MpvPlayer::play()
{
    // The gate applies to starting only; pause() is not subject to it.
    if (!m_core || !mayStart())
        return;
    int no = 0;
    setMpvProperty(m_core->handle(), mpvname::kPause, MPV_FORMAT_FLAG, &no);
}

void MpvPlayer::pause()
{
    if (!m_core)
        return;
    int yes = 1;
    setMpvProperty(m_core->handle(), mpvname::kPause, MPV_FORMAT_FLAG, &yes);
}

void MpvPlayer::playOrPause()
{
    // Goes by the pause state mpv last reported. Resuming passes through play(), so the gate is
    // asked here too.
    if (m_paused)
        play();
    else
        pause();
}

void MpvPlayer::seek(double positionMs)
{
    // Negative targets become 0, because a seek before the start makes no sense: -2000 is sent as
    // "0.000".
    command({QString::fromLatin1(mpvname::kSeek), seconds(std::max(0.0, positionMs)),
             QString::fromLatin1(mpvname::kAbsolute)});
}

void MpvPlayer::setRate(double rate)
{
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!m_core || !(rate > 0))
        return;
    setMpvProperty(m_core->handle(), mpvname::kSpeed, MPV_FORMAT_DOUBLE, &rate);
}

void MpvPlayer::setVolume(double volume)
{
    if (!m_core)
        return;
    // Keeps to the 0 to 100 scale: 130 is sent as 100, -5 as 0. m_volume follows when mpv reports
    // the change.
    volume = std::clamp(volume, 0.0, 100.0);
    setMpvProperty(m_core->handle(), mpvname::kVolume, MPV_FORMAT_DOUBLE, &volume);
}

void MpvPlayer::removeAt(int index)
{
    // -1 stands for no entry in playlistIndex, so passing that on does nothing. An index past the
    // end is left for mpv to refuse.
    if (index < 0)
        return;
    command({QString::fromLatin1(mpvname::kPlaylistRemove), QString::number(index)});
}

void MpvPlayer::next()
{
    // The new index comes back through the observed playlist position; nothing is changed here.
    command({QString::fromLatin1(mpvname::kPlaylistNext)});
}

#include "moc_MpvPlayer.cpp"
