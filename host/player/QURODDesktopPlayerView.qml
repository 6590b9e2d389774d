import QtQuick
import Zurma.Media
import Zurma.NativePlayer
import Zurma.WatchTime

// The player: picture, sliding comments, the VIP hint and the controls.
Rectangle {
    id: view
    required property VideoPlayController controller
    readonly property PlayerViewState playerState: controller.playerState
    property bool clarityMenuOpen: false
    property bool speedMenuOpen: false

    color: "black"
    clip: true
    onWidthChanged: if (playerState) playerState.playerWidth = width
    Component.onCompleted: if (playerState) playerState.playerWidth = width

    PlaybackWatch {
        id: watch
        player: view.playerState ? view.playerState.player : null
        programmeId: view.controller.playViewItem.programmeId
        title: view.controller.playViewItem.title
        coverUrl: view.controller.playViewItem.coverUrl
        episodeId: view.controller.playViewItem.episodeId
    }

    VideoSurface {
        objectName: "videoItem"
        anchors.fill: parent
        player: view.playerState ? view.playerState.player : null
    }
    MouseArea {
        anchors.fill: parent
        onClicked: { view.clarityMenuOpen = false; view.speedMenuOpen = false; view.playerState.togglePlay() }
    }

    Loader {
        anchors.fill: parent
        z: 50 // over the sliding comments
        active: view.playerState && view.playerState.restCardShown
        sourceComponent: RestAfterEpisodeCard {
            objectName: "restAfterEpisodeCard"
            onDismissed: view.playerState.closeRestCard()
        }
    }

    // Loading cover until the picture moves.
    Rectangle {
        objectName: "loadingCover"
        anchors.fill: parent
        visible: view.playerState && view.playerState.loadingCoverVisible
        color: "#141418"
        Text {
            anchors.centerIn: parent
            visible: !watch.held // the hold line says why nothing moves
            text: "正在加载..."
            color: "#B0B0B8"
            font.pixelSize: 14
        }
    }

    // Why nothing plays while parental controls hold playback.
    Rectangle {
        objectName: "parentalHold"
        visible: watch.held
        z: 2 // above the sliding comments
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        width: Math.min(parent.width - 24, holdText.implicitWidth + 32)
        height: 36
        radius: 18
        color: "#CC1B2A4A"
        Text {
            id: holdText
            objectName: "parentalHoldText"
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: watch.heldText
            color: "white"
            font.pixelSize: 14
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // Comments slide from the right edge to the left across the picture.
    Item {
        id: barrageLayer
        objectName: "barrageLayer"
        anchors.fill: parent
        anchors.bottomMargin: controls.height
        property int lane: 0
        Component {
            id: barrageLabel
            Text {
                id: label
                objectName: "barrageLabel"
                property int durationMs: 6000
                font.pixelSize: 16
                font.bold: true
                style: Text.Outline
                styleColor: "#99000000"
                maximumLineCount: 1
                NumberAnimation on x {
                    id: slide
                    running: false
                }
                Component.onCompleted: {
                    slide.from = barrageLayer.width
                    slide.to = -implicitWidth
                    slide.duration = durationMs
                    slide.running = true
                }
                Connections {
                    target: slide
                    function onFinished() { label.destroy() }
                }
            }
        }
        Connections {
            target: view.playerState
            function onBarrageShown(content, color) {
                barrageLayer.lane = (barrageLayer.lane + 1) % 4
                barrageLabel.createObject(barrageLayer, {
                    text: content,
                    color: color.length > 0 ? color : "white",
                    x: barrageLayer.width,
                    y: 12 + barrageLayer.lane * 30,
                    durationMs: view.playerState.barrageDurationMs
                })
            }
        }
    }

    // VIP episodes for users without VIP: the hint and the open-VIP button.
    Rectangle {
        objectName: "vipHint"
        visible: view.playerState && view.playerState.vipHintVisible
        anchors.left: parent.left
        anchors.bottom: controls.top
        anchors.bottomMargin: 10
        width: hintRow.implicitWidth + 20
        height: 32
        radius: 16
        color: "#B3000000"
        Row {
            id: hintRow
            anchors.centerIn: parent
            spacing: 10
            Text {
                objectName: "vipHintText"
                anchors.verticalCenter: parent.verticalCenter
                readonly property int limit: view.controller.previewLimitSeconds
                text: "VIP节目，可试看" + (limit >= 60 ? Math.floor(limit / 60) + "分钟" : limit + "秒")
                color: "white"
                font.pixelSize: 13
            }
            Rectangle {
                objectName: "openVipButton"
                anchors.verticalCenter: parent.verticalCenter
                width: openVipText.implicitWidth + 16
                height: 24
                radius: 12
                color: "#FFC946"
                Text { id: openVipText; anchors.centerIn: parent; text: "开通VIP"; color: "#5C3A0B"; font.pixelSize: 12; font.bold: true }
                MouseArea { anchors.fill: parent; onClicked: view.controller.vipFlow.openVip() }
            }
        }
    }

    // Controls.
    Rectangle {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 64
        color: "#B3000000"

        QUROVideoPlayProgressBarView {
            id: progressBar
            objectName: "progressBar"
            playerState: view.playerState
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            y: 4
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            spacing: 12
            PlayerGlyph {
                objectName: "playPauseButton"
                kind: view.playerState && !view.playerState.playerPaused ? "pause" : "play"
                MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: view.playerState.togglePlay() }
            }
            PlayerGlyph {
                objectName: "nextButton"
                kind: "next"
                MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: view.playerState.playNext() }
            }
            Text {
                objectName: "timeLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: view.playerState ? view.playerState.timeText : ""
                color: "white"
                font.pixelSize: 12
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            spacing: 14
            Text {
                id: clarityButton
                objectName: "clarityButton"
                anchors.verticalCenter: parent.verticalCenter
                text: view.playerState && view.playerState.clarityMenu.currentTitle.length > 0 ? view.playerState.clarityMenu.currentTitle : "清晰度"
                color: "white"
                font.pixelSize: 13
                MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: { view.speedMenuOpen = false; view.clarityMenuOpen = !view.clarityMenuOpen } }
            }
            Text {
                id: speedButton
                objectName: "speedButton"
                anchors.verticalCenter: parent.verticalCenter
                text: view.playerState && view.playerState.speedMenu.currentTitle !== "1" ? view.playerState.speedMenu.currentTitle + "x" : "倍速"
                color: "white"
                font.pixelSize: 13
                MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: { view.clarityMenuOpen = false; view.speedMenuOpen = !view.speedMenuOpen } }
            }
            PlayerGlyph {
                objectName: "muteButton"
                kind: view.playerState && view.playerState.muted ? "mute" : "sound"
                MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: view.playerState.toggleMute() }
            }
            PlayerGlyph {
                objectName: "fullScreenButton"
                kind: "fullscreen"
                MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: view.controller.toggleFullScreen() }
            }
        }
    }

    FloatingMenu {
        objectName: "clarityMenu"
        visible: view.clarityMenuOpen
        menu: view.playerState ? view.playerState.clarityMenu : null
        x: Math.min(view.width - width - 6, clarityButton.mapToItem(view, 0, 0).x + clarityButton.width / 2 - width / 2)
        anchors.bottom: controls.top
        anchors.bottomMargin: 4
        onChosen: (row) => { view.clarityMenuOpen = false; view.playerState.chooseClarity(row) }
    }
    FloatingMenu {
        objectName: "speedMenu"
        visible: view.speedMenuOpen
        menu: view.playerState ? view.playerState.speedMenu : null
        x: Math.min(view.width - width - 6, speedButton.mapToItem(view, 0, 0).x + speedButton.width / 2 - width / 2)
        anchors.bottom: controls.top
        anchors.bottomMargin: 4
        onChosen: (row) => { view.speedMenuOpen = false; view.playerState.chooseSpeed(row) }
    }
}
