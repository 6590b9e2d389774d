import QtQuick
import Qt5Compat.GraphicalEffects
import Zurma.Player
import Zurma.Shell

// The touch controls: centre play button, bottom bar, top back arrow and
// the service's overlays (preview banner, open-VIP hint, buy hint, audio
// cover, error display). The logic lives in MaterialControlsState.
Item {
    id: controls
    required property TarvoController controller
    required property PlayerNotifier notifier
    property bool fullScreen: false
    // The picture the hints blur.
    property Item blurSource
    readonly property alias controlsState: logic
    signal backRequested()

    readonly property bool hidden: notifier.hideStuff
    readonly property bool hintShown: logic.showOpenVipHint || logic.showPayHint
    readonly property bool failed: logic.errorText.length > 0

    MaterialControlsState {
        id: logic
        objectName: "controlsState"
        controller: controls.controller
        notifier: controls.notifier
        onBackRequested: controls.backRequested()
    }

    Image {
        objectName: "audioCover"
        anchors.fill: parent
        visible: source.toString().length > 0
        source: controls.controller ? controls.controller.audioCoverUrl : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }

    // Taps and mouse movement nothing else takes.
    MouseArea {
        objectName: "controlsArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: logic.controlsTapped()
        onPositionChanged: logic.pointerMoved()
    }

    Item {
        id: content
        objectName: "controlsContent"
        anchors.fill: parent
        visible: !controls.failed
        // Hidden controls take no input: the first tap only brings them back.
        enabled: !controls.hidden || controls.hintShown

        // Centre area: spinner while buffering, otherwise the play button.
        MouseArea {
            objectName: "centreArea"
            anchors.fill: parent
            anchors.topMargin: logic.barHeight
            anchors.bottomMargin: bottomBar.height
            onClicked: logic.centreTapped()
            onPositionChanged: logic.pointerMoved()
            hoverEnabled: true

            TarvoSpinner {
                objectName: "bufferingIndicator"
                anchors.centerIn: parent
                visible: logic.displayBuffering
                strokeWidth: 4
            }
            Rectangle {
                objectName: "centerPlayButton"
                anchors.centerIn: parent
                visible: !logic.displayBuffering && opacity > 0
                opacity: !logic.dragging && !controls.hidden ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
                width: 56; height: 56; radius: 28
                color: "#8A000000"
                TarvoIcon {
                    objectName: "centerPlayIcon"
                    anchors.centerIn: parent
                    width: 32; height: 32
                    kind: logic.finished ? "replay" : (logic.playing ? "pause" : "play")
                }
                Accessible.role: Accessible.Button
                Accessible.name: logic.finished ? "重播" : (logic.playing ? "暂停" : "播放")
                Accessible.onPressAction: logic.playPause()
                MouseArea { anchors.fill: parent; onClicked: logic.playPause() }
            }
        }

        // Bottom bar.
        Item {
            id: bottomBar
            objectName: "bottomBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: controls.fullScreen ? 0 : 10
            height: logic.barHeight + (controls.fullScreen ? 10 : 8)
            opacity: controls.hidden ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 300 } }

            Rectangle {
                anchors.fill: parent
                anchors.bottomMargin: controls.fullScreen ? 0 : -10
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: "#E6000000" }
                }
            }
            VideoProgressBar {
                id: progress
                objectName: "progressBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                y: controls.fullScreen ? 4 : 14
                logic: logic
                colors: controls.controller ? controls.controller.progressColors : null
            }
            Item {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                y: progress.y + progress.height + (controls.fullScreen ? 15 : 0)
                height: 36
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        objectName: "positionText"
                        text: logic.positionText + " "
                        color: "white"
                        font.bold: true
                        font.pixelSize: 14
                    }
                    Text {
                        objectName: "durationText"
                        text: "/ " + logic.durationText
                        color: "#BFFFFFFF"
                        font.pixelSize: 14
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Item {
                        objectName: "speedButton"
                        width: speedText.implicitWidth + 20; height: 36
                        Accessible.role: Accessible.Button
                        Accessible.name: "播放速度 " + logic.speedLabel
                        Accessible.onPressAction: openSpeedSheet()
                        function openSpeedSheet() {
                            logic.speedSheetOpened()
                            speedSheet.currentSpeed = controls.controller.videoController
                                    ? controls.controller.videoController.rate : 1.0
                            speedSheet.open()
                        }
                        Text {
                            id: speedText
                            objectName: "speedLabel"
                            anchors.centerIn: parent
                            text: logic.speedLabel
                            color: "white"
                            font.pixelSize: 14
                        }
                        TouchArea { onClicked: parent.openSpeedSheet() }
                    }
                    Item {
                        objectName: "muteButton"
                        width: 36; height: 36
                        Accessible.role: Accessible.Button
                        Accessible.name: logic.volume > 0 ? "静音" : "取消静音"
                        Accessible.onPressAction: logic.toggleMute()
                        TarvoIcon {
                            objectName: "muteIcon"
                            anchors.centerIn: parent
                            kind: logic.volume > 0 ? "volumeUp" : "volumeOff"
                        }
                        TouchArea { onClicked: logic.toggleMute() }
                    }
                    Item {
                        objectName: "fullScreenButton"
                        width: 36; height: 36
                        Accessible.role: Accessible.Button
                        Accessible.name: controls.fullScreen ? "退出全屏" : "全屏"
                        Accessible.onPressAction: logic.expandCollapse()
                        TarvoIcon {
                            objectName: "fullScreenIcon"
                            anchors.centerIn: parent
                            kind: controls.fullScreen ? "fullscreenExit" : "fullscreen"
                        }
                        TouchArea { onClicked: logic.expandCollapse() }
                    }
                }
            }
        }
    }

    // Open-VIP hint.
    Item {
        objectName: "openVipHint"
        anchors.fill: parent
        visible: logic.showOpenVipHint && !controls.failed
        FastBlur { anchors.fill: parent; source: controls.blurSource; radius: 8; visible: controls.blurSource !== null }
        Rectangle { anchors.fill: parent; color: "#B3000000" }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            spacing: 24
            Text {
                objectName: "openVipHintText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: logic.openVipHintText
                color: "white"
                font.pixelSize: 16
            }
            GoldButton {
                objectName: "openVipHintButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220; height: 48
                text: "立即开通VIP会员"
                onClicked: logic.openVip()
            }
            Text {
                objectName: "openVipHintSignIn"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !logic.signedIn
                text: "已是VIP会员？请登录观看 >"
                color: "#E4B659"
                font.pixelSize: 14
                TouchArea { onClicked: logic.signIn() }
            }
        }
    }

    // Buy hint.
    Item {
        objectName: "payHint"
        anchors.fill: parent
        visible: logic.showPayHint && !logic.showOpenVipHint && !controls.failed
        FastBlur { anchors.fill: parent; source: controls.blurSource; radius: 8; visible: controls.blurSource !== null }
        Rectangle { anchors.fill: parent; color: "#B3000000" }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            spacing: 24
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "此内容需付费后观看"
                color: "white"
                font.pixelSize: 16
            }
            Rectangle {
                objectName: "payHintBuyButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220; height: 48; radius: 24
                color: "#1E88E5"
                Text { anchors.centerIn: parent; text: "立即购买"; color: "white"; font.pixelSize: 16; font.bold: true }
                TouchArea { onClicked: logic.buy() }
            }
            Text {
                objectName: "payHintSignIn"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !logic.signedIn
                text: "已购买？请登录观看 >"
                color: "#8CC8FF"
                font.pixelSize: 14
                TouchArea { onClicked: logic.signIn() }
            }
        }
    }

    // Top action bar with the back arrow.
    Item {
        objectName: "topActionBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: logic.barHeight
        Rectangle {
            anchors.fill: parent
            visible: controls.fullScreen && !controls.hidden
            gradient: Gradient {
                GradientStop { position: 0; color: "#B3000000" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Item {
            objectName: "tarvoBackArrow"
            width: 48; height: 48
            Accessible.role: Accessible.Button
            Accessible.name: "返回"
            Accessible.onPressAction: logic.backTapped()
            anchors.verticalCenter: parent.verticalCenter
            readonly property bool fades: controls.fullScreen && !controls.hintShown
            opacity: fades && controls.hidden ? 0 : 1
            enabled: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 250 } }
            TarvoIcon { anchors.centerIn: parent; kind: "back" }
            TouchArea { onClicked: logic.backTapped() }
        }
    }

    // Free-preview banner.
    Rectangle {
        objectName: "previewBanner"
        visible: logic.showPreviewBanner && !controls.failed
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: controls.hidden ? 12 : logic.barHeight + 12
        height: 48
        width: bannerRow.implicitWidth + 24
        radius: 8
        color: "#99000000"
        Row {
            id: bannerRow
            anchors.centerIn: parent
            spacing: 8
            Text {
                objectName: "previewBannerText"
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: logic.bannerText
                color: "white"
                font.pixelSize: 14
            }
            GoldButton {
                objectName: "previewBannerButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 88; height: 32
                text: "开通会员"
                onClicked: logic.openVip()
            }
        }
    }

    // Error display.
    Item {
        objectName: "errorDisplay"
        anchors.fill: parent
        visible: controls.failed
        Column {
            anchors.centerIn: parent
            spacing: 12
            TarvoIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 42; height: 42
                kind: "error"
            }
            Rectangle {
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96; height: 36; radius: 18
                color: "transparent"
                border.color: "white"
                Text { anchors.centerIn: parent; text: "重试"; color: "white"; font.pixelSize: 14 }
                TouchArea { onClicked: logic.retry() }
            }
        }
    }

    PlaybackSpeedDialog {
        id: speedSheet
        objectName: "speedSheet"
        parent: controls
        speeds: controls.controller ? controls.controller.speedOptions : []
        onChosen: (speed) => logic.speedSheetClosed(speed)
    }
}
