#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class MpvCore;
struct mpv_event;
struct mpv_node;

// The media engine: one libmpv player. Opens a URL or a playlist, plays,
// pauses, seeks, sets rate and volume and reports duration, position and
// completion on the GUI thread. Picture goes to an MpvVideoItem; with the
// render-API output, opens wait until that item has created its render
// context. Positions and lengths are in milliseconds.
class MpvPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool completed READ isCompleted NOTIFY completedChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
    Q_PROPERTY(int playlistIndex READ playlistIndex NOTIFY playlistChanged)
    Q_PROPERTY(int playlistCount READ playlistCount NOTIFY playlistChanged)
    // Opening, or waiting for the network; false once a file failed.
    Q_PROPERTY(bool buffering READ isBuffering NOTIFY bufferingChanged)
    // What the demuxer holds, as {start, end} in milliseconds.
    Q_PROPERTY(QVariantList bufferedRanges READ bufferedRangesVariant NOTIFY bufferedRangesChanged)
    // The picture's display size; empty without video.
    Q_PROPERTY(QSize naturalSize READ naturalSize NOTIFY naturalSizeChanged)
    // A file is loaded (until it ends, fails or another one is opened).
    Q_PROPERTY(bool initialized READ isInitialized NOTIFY initializedChanged)
    // Why the last file could not be played; empty otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    struct Options
    {
        Options(QString video = QStringLiteral("libmpv"), QString audio = {}, QString device = {})
            : videoOutput(std::move(video)), audioOutput(std::move(audio)), audioDevice(std::move(device))
        {
        }
        QString videoOutput; // "null" draws nothing
        QString audioOutput; // empty: mpv's choice; "null" for tests
        QString audioDevice; // empty: the output's default
    };

    struct Range
    {
        double startMs = 0;
        double endMs = 0;
        bool operator==(const Range &) const = default;
    };

    explicit MpvPlayer(QObject *parent = nullptr);
    explicit MpvPlayer(const Options &options, QObject *parent = nullptr);
    ~MpvPlayer() override;

    // Locale and graphics settings libmpv and the video item need; done once.
    static void prepareProcess();
    // What players made without options (those of QML) use; tests silence audio.
    static void setDefaultOptions(const Options &options);

    bool isValid() const { return m_core != nullptr; }
    bool isPlaying() const { return m_hasFile && !m_paused; }
    bool isCompleted() const { return m_completed; }
    double position() const { return m_position; }
    double duration() const { return m_duration; }
    double volume() const { return m_volume; }
    double rate() const { return m_rate; }
    int playlistIndex() const { return m_playlistIndex; }
    int playlistCount() const { return m_playlistCount; }
    bool isBuffering() const { return (m_opening || m_pausedForCache) && m_errorText.isEmpty(); }
    const QList<Range> &bufferedRanges() const { return m_bufferedRanges; }
    QVariantList bufferedRangesVariant() const;
    QSize naturalSize() const { return m_naturalSize; }
    bool isInitialized() const { return m_hasFile; }
    QString errorText() const { return m_errorText; }
    // True while opens wait for the video item's render context.
    bool isWaitingForRenderer() const { return m_needsRenderer && !m_renderReady; }

    // Replaces what plays with `url`, starting at `startMs`. Opening starts
    // playback, whatever the previous file left (a pause, its end), unless
    // `paused` asks to hold it.
    Q_INVOKABLE void open(const QString &url, double startMs = 0, bool paused = false);
    // Replaces what plays with `urls`, starting at entry `index`; plays as open().
    Q_INVOKABLE void openPlaylist(const QStringList &urls, int index = 0, bool paused = false);
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    // Asked whenever playback would start (play, or an open that plays);
    // false leaves the player paused. Empty: always allowed.
    void setPlayGate(std::function<bool()> gate) { m_playGate = std::move(gate); }
    Q_INVOKABLE void playOrPause();
    Q_INVOKABLE void seek(double positionMs);
    void setRate(double rate);
    void setVolume(double volume);
    Q_INVOKABLE void removeAt(int index);
    Q_INVOKABLE void next();

    // For the video item's renderer.
    std::shared_ptr<MpvCore> core() const { return m_core; }

signals:
    void playingChanged();
    void completedChanged(bool completed);
    void positionChanged(double positionMs);
    void durationChanged(double durationMs);
    void volumeChanged();
    void rateChanged();
    void playlistChanged();
    void fileLoaded();
    void errorOccurred(const QString &message);
    void bufferingChanged();
    void bufferedRangesChanged();
    void naturalSizeChanged();
    void initializedChanged();
    void errorTextChanged();

private:
    friend class MpvCore;

    void initialize(const Options &options);
    void command(const QStringList &args);
    void loadOrQueue(std::vector<QStringList> commands);
    void wakeup();
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void handlePropertyChange(const mpv_event &event);
    void setHasFile(bool hasFile);
    void setCompleted(bool completed);
    void setPosition(double positionMs);
    void setOpening(bool opening);
    void setPausedForCache(bool paused);
    void setErrorText(const QString &text);
    void setBufferedRanges(const mpv_node *cacheState);
    void setNaturalSize(QSize size);
    void onRenderReady(bool ready);
    void completePlaylist();
    bool mayStart() const { return !m_playGate || m_playGate(); }

    std::shared_ptr<MpvCore> m_core;
    std::atomic_bool m_wakeupQueued{false};
    bool m_needsRenderer = false;
    bool m_renderReady = false;
    std::vector<QStringList> m_pending;
    std::function<bool()> m_playGate;
    struct PlaylistRest
    {
        QStringList urls;
        int index = 0;
    } m_playlistRest; // entries added once the chosen one has started

    bool m_hasFile = false;
    bool m_paused = false;
    bool m_completed = false;
    double m_position = 0;
    double m_startMs = 0; // where the file being opened starts
    double m_duration = 0;
    double m_volume = 100;
    double m_rate = 1;
    int m_playlistIndex = -1;
    int m_playlistCount = 0;
    bool m_opening = false;
    bool m_pausedForCache = false;
    QString m_errorText;
    QList<Range> m_bufferedRanges;
    QSize m_naturalSize;
};
