import QtQuick
import Zurma.Media
import Zurma.Player
import Zurma.Shell
import Zurma.Video

// What the desktop offers around a player: the media session (media keys,
// panels, screen kept awake) and the keyboard: Space play/pause, F full
// screen, Esc leaves it, ←/→ seek 5 s, ↑/↓ volume, M mute, N next episode.
Item {
    id: controls
    property MpvPlayer player
    property VideoDetailVM viewModel
    property bool fullScreen: false
    signal toggleFullScreenRequested()
    signal exitFullScreenRequested()

    readonly property alias session: session
    // Window-wide and page dialogs take the keys while they are open.
    readonly property bool keysEnabled: (visible || fullScreen)
                                        && !OverlayCenter.signInOpen && !OverlayCenter.downloadGuideOpen
                                        && !(viewModel && viewModel.payment.visible)
    readonly property var episode: viewModel && viewModel.playingIndex >= 0 && viewModel.episodes.count > 0
                                   ? viewModel.episodes.get(viewModel.playingIndex) : ({})

    function titleLine() {
        const programme = viewModel ? viewModel.title : ""
        const part = controls.episode.title || ""
        if (programme.length === 0 || part === programme)
            return part
        return part.length > 0 ? programme + " " + part : programme
    }

    MediaSession {
        id: session
        objectName: "mediaSession"
        player: controls.player
        title: controls.titleLine()
        artUrl: controls.episode.cover || (controls.viewModel ? controls.viewModel.audioCover : "")
        trackId: controls.viewModel ? controls.viewModel.alyId : ""
        canGoNext: controls.viewModel !== null && controls.viewModel.episodes.count > 1
        onNextRequested: controls.viewModel.onVideoPlayComplete(controls.viewModel.alyId)
    }

    Shortcut { sequence: "Space"; enabled: controls.keysEnabled; onActivated: session.playPause() }
    Shortcut { sequence: "F"; enabled: controls.keysEnabled; onActivated: controls.toggleFullScreenRequested() }
    Shortcut {
        sequence: "Esc"
        enabled: controls.keysEnabled && controls.fullScreen
        onActivated: controls.exitFullScreenRequested()
    }
    Shortcut { sequence: "Left"; enabled: controls.keysEnabled; onActivated: session.seekBy(-5000) }
    Shortcut { sequence: "Right"; enabled: controls.keysEnabled; onActivated: session.seekBy(5000) }
    Shortcut { sequence: "Up"; enabled: controls.keysEnabled; onActivated: session.changeVolume(10) }
    Shortcut { sequence: "Down"; enabled: controls.keysEnabled; onActivated: session.changeVolume(-10) }
    Shortcut { sequence: "M"; enabled: controls.keysEnabled; onActivated: session.toggleMute() }
    Shortcut { sequence: "N"; enabled: controls.keysEnabled; onActivated: session.next() }
}
