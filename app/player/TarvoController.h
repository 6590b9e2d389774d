/*
 * Gathers the settings, flags and signals through which QML and TarvoState work with one
 * MpvPlayer. Plain options are members written straight from QML and share optionsChanged; the
 * source, the player, the payment terms and full screen go through setters. The full-screen flag
 * acts as a request: TarvoState listens to isFullScreenChanged, shows or removes the page, and
 * calls exitFullScreen() when the page went away by another route.
 */
#pragma once

#include "media/MpvPlayer.h"
#include "player/TarvoProgressColors.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Options of one touch player and its full-screen flag. Creating it (once
// its properties are set) opens the source if the player has nothing loaded
// and starts playback.
class TarvoController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(MpvPlayer *videoController READ videoController WRITE setVideoController NOTIFY videoControllerChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double aspectRatio MEMBER m_aspectRatio NOTIFY optionsChanged)
    Q_PROPERTY(TarvoProgressColors *progressColors READ progressColors CONSTANT)
    Q_PROPERTY(QList<double> speedOptions MEMBER m_speedOptions NOTIFY optionsChanged)
    Q_PROPERTY(int hideControlsDelay MEMBER m_hideControlsDelay NOTIFY optionsChanged)
    Q_PROPERTY(QStringList overlaysAfterFullScreen MEMBER m_overlaysAfterFullScreen NOTIFY optionsChanged)
    Q_PROPERTY(QStringList orientationsAfterFullScreen MEMBER m_orientationsAfterFullScreen NOTIFY optionsChanged)
    Q_PROPERTY(QString videoType READ videoType WRITE setVideoType NOTIFY termsChanged)
    // Seconds; undefined (or not above zero) when the video has no free preview.
    Q_PROPERTY(QVariant freePreviewTime READ freePreviewTimeVariant WRITE setFreePreviewTime NOTIFY termsChanged)
    Q_PROPERTY(bool payRequired READ payRequired WRITE setPayRequired NOTIFY termsChanged)
    Q_PROPERTY(QString audioCoverUrl MEMBER m_audioCoverUrl NOTIFY optionsChanged)
    // Drawn under the video.
    Q_PROPERTY(QQmlComponent *placeholder MEMBER m_placeholder NOTIFY optionsChanged)
    Q_PROPERTY(bool isFullScreen READ isFullScreen WRITE setFullScreen NOTIFY isFullScreenChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY playingChanged)

public:
    explicit TarvoController(QObject *parent = nullptr);

    // Null before a player is set and again once it is destroyed, so callers check it, as
    // TarvoState::onEnterFullScreen() does.
    MpvPlayer *videoController() const { return m_player; }
    void setVideoController(MpvPlayer *player);
    QString source() const { return m_source; }
    void setSource(const QString &source);
    double aspectRatio() const { return m_aspectRatio; }
    TarvoProgressColors *progressColors() const { return m_progressColors; }
    const QList<double> &speedOptions() const { return m_speedOptions; }
    int hideControlsDelay() const { return m_hideControlsDelay; }
    QStringList overlaysAfterFullScreen() const { return m_overlaysAfterFullScreen; }
    QStringList orientationsAfterFullScreen() const { return m_orientationsAfterFullScreen; }
    QString videoType() const { return m_videoType; }
    void setVideoType(const QString &type);
    std::optional<double> freePreviewMs() const { return m_freePreviewMs; }
    QVariant freePreviewTimeVariant() const;
    void setFreePreviewTime(const QVariant &seconds);
    bool payRequired() const { return m_payRequired; }
    void setPayRequired(bool required);
    QString audioCoverUrl() const { return m_audioCoverUrl; }
    bool isFullScreen() const { return m_isFullScreen; }
    void setFullScreen(bool fullScreen);
    bool isPlaying() const;

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void seekTo(double positionMs);
    // Opens the source again (after an error or the end of the file).
    Q_INVOKABLE void initialize();
    // Goes through setFullScreen() like a write from QML and exitFullScreen(), so the flag is
    // changed along one path.
    Q_INVOKABLE void toggleFullScreen() { setFullScreen(!m_isFullScreen); }
    Q_INVOKABLE void exitFullScreen() { setFullScreen(false); }

    // The controller handed down by the nearest TarvoControllerProvider above `item`.
    Q_INVOKABLE static TarvoController *of(const QQuickItem *item);

    void classBegin() override {}
    // The QML engine calls this after the object's initial properties are assigned; an instance
    // made in C++ gets no such call by itself.
    void componentComplete() override;

signals:
    void videoControllerChanged();
    void sourceChanged();
    // Shared by the MEMBER options: moc emits it when a write changes a value, without telling
    // which one, so handlers reread what they need.
    void optionsChanged();
    void termsChanged();
    // TarvoState::listener() is connected here and compares the flag with its own, so an emission
    // without a real change has no effect there.
    void isFullScreenChanged();
    void playingChanged();
    // Playback reached the end (once per end).
    void playComplete();
    // The buy hint's button.
    void buyVideo();

private:
    void start();

    // QPointer does not own the player; it turns null if the player is deleted.
    QPointer<MpvPlayer> m_player;
    QString m_source;
    // The operands are floating-point because 16 / 9 in integers would give 1 instead of about
    // 1.78.
    double m_aspectRatio = 16.0 / 9.0;
    // Has no default value here, so the constructor must set it; the property is CONSTANT, so the
    // pointer must stay the same afterwards.
    TarvoProgressColors *m_progressColors;
    QList<double> m_speedOptions{0.75, 1.0, 1.5, 2.0};
    int m_hideControlsDelay = 3000;
    // Handed to ScreenServices when full screen ends; by default both bars come back.
    QStringList m_overlaysAfterFullScreen{QStringLiteral("top"), QStringLiteral("bottom")};
    // Also applied on leaving; the default allows all four orientations again, after the video's
    // shape had narrowed them.
    QStringList m_orientationsAfterFullScreen{QStringLiteral("portraitUp"), QStringLiteral("landscapeLeft"),
                                              QStringLiteral("portraitDown"), QStringLiteral("landscapeRight")};
    QString m_videoType;
    std::optional<double> m_freePreviewMs;
    bool m_payRequired = false;
    QString m_audioCoverUrl;
    QQmlComponent *m_placeholder = nullptr;
    bool m_isFullScreen = false;
    bool m_complete = false;
};
