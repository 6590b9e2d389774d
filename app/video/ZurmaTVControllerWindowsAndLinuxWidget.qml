import QtQuick
import QtQuick.Controls
import Zurma.Network
import Zurma.Video
import Zurma.Media
import Zurma.WatchTime

// The desktop player: the engine's picture with the control layer on top.
Item {
    id: widget
    property string url
    property VideoDetailVM viewModel
    property WatchResume resume

    MpvPlayer { id: player }

    QUROVideoPlayControllerItem {
        id: controller
        objectName: "controllerItem"
        player: player
        viewModel: widget.viewModel
        url: widget.url
    }

    PlayerMediaControls {
        objectName: "playerMediaControls"
        player: player
        viewModel: widget.viewModel
        fullScreen: widget.viewModel ? widget.viewModel.desktopInfo.isFullScreen : false
        onToggleFullScreenRequested: controller.clickMaxedButton()
        onExitFullScreenRequested: controller.clickMaxedButton()
    }

    PlaybackWatch {
        id: watch
        player: player
        blocked: controller.isPreviewOver
        programmeId: widget.viewModel ? widget.viewModel.programmeId : ""
        title: widget.viewModel ? widget.viewModel.title : ""
        coverUrl: widget.viewModel ? widget.viewModel.coverUrl : ""
        episodeId: widget.viewModel ? widget.viewModel.episodeId : ""
    }

    DesktopEpisodeFlow {
        id: episodeFlow
        objectName: "episodeFlow"
        player: player
        viewModel: widget.viewModel
        controller: controller
    }

    Rectangle {
        id: picture
        anchors.fill: parent
        color: "black"
        VideoSurface {
            anchors.fill: parent
            player: player
        }
        Image {
            anchors.fill: parent
            visible: widget.viewModel && widget.viewModel.audioCover.length > 0
            source: widget.viewModel ? widget.viewModel.audioCover : ""
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            anchors.fill: parent
            onClicked: controller.surfaceClicked()
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "视频画面"
            Accessible.onPressAction: controller.surfaceClicked()
        }
        PlayerIcon {
            anchors.centerIn: parent
            width: 60
            height: 60
            kind: "play"
            visible: !controller.playing
        }
    }

    // Preview notice.
    Rectangle {
        objectName: "previewNotice"
        visible: controller.isShowVipBuyHintText
        x: 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 55
        width: noticeRow.implicitWidth + 20
        height: 30
        color: "#A6000000"
        Row {
            id: noticeRow
            anchors.centerIn: parent
            Text {
                objectName: "previewNoticeText"
                text: controller.previewNoticeText
                color: "white"
                font.pixelSize: 13
            }
            Text {
                text: " 开通会员"
                color: "#FFD700"
                font.bold: true
                font.pixelSize: 13
                MouseArea {
                    anchors.fill: parent
                    onClicked: controller.openVip()
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "开通会员"
                    Accessible.onPressAction: controller.openVip()
                }
            }
        }
    }

    // Control bar.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 50
        color: "#A6000000"
        Row {
            anchors.fill: parent
            PlayerIcon {
                objectName: "playPauseButton"
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                kind: controller.playing ? "pause" : "play"
                MouseArea {
                    anchors.fill: parent
                    onClicked: controller.playOnPause()
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: controller.playing ? "暂停" : "播放"
                    Accessible.onPressAction: controller.playOnPause()
                }
            }
            Column {
                width: parent.width - 44
                Slider {
                    id: slider
                    objectName: "seekSlider"
                    width: parent.width
                    height: 22
                    from: 0
                    to: Math.max(controller.duration, controller.positionMs, 1)
                    value: controller.positionMs
                    onMoved: controller.sliderChanged(value)
                    Accessible.name: "播放进度"
                    background: Rectangle {
                        readonly property rect track: CustomTrackShape.getPreferredRect(Qt.rect(0, 0, slider.width, slider.height), 3, Qt.point(0, 0))
                        x: track.x
                        y: track.y
                        width: track.width
                        height: track.height
                        color: "#999999"
                        Rectangle {
                            width: slider.visualPosition * parent.width
                            height: parent.height
                            color: "#00C1DE"
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: 26
                    Text {
                        objectName: "timeText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: controller.timeText
                        color: "white"
                        font.pixelSize: 12
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        spacing: 12
                        // "播完这集就休息": on, the episode ends with the rest card.
                        Text {
                            objectName: "restAfterEpisodeSwitch"
                            text: (watch.restAfterEpisode ? "✓ " : "") + "播完这集就休息"
                            color: watch.restAfterEpisode ? "#FFC83D" : "white"
                            font.pixelSize: 12
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -6
                                enabled: !watch.restAfterEpisodeByParent
                                onClicked: watch.restAfterEpisode = !watch.restAfterEpisode
                                activeFocusOnTab: true
                                Accessible.role: Accessible.CheckBox
                                Accessible.name: "播完这集就休息"
                                Accessible.checkable: true
                                Accessible.checked: watch.restAfterEpisode
                                Accessible.onPressAction: watch.restAfterEpisode = !watch.restAfterEpisode
                                Accessible.onToggleAction: watch.restAfterEpisode = !watch.restAfterEpisode
                            }
                        }
                        Text {
                            objectName: "rateButton"
                            text: "倍数"
                            color: "white"
                            font.pixelSize: 12
                            MouseArea {
                                anchors.fill: parent
                                onClicked: controller.playRatePanelCalculate()
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: "倍数"
                                Accessible.onPressAction: controller.playRatePanelCalculate()
                            }
                        }
                        Text {
                            objectName: "clarityButton"
                            text: controller.clarityLabel
                            color: "white"
                            font.pixelSize: 12
                            MouseArea {
                                anchors.fill: parent
                                onClicked: controller.clickClarityPanelCalculate()
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: "清晰度 " + controller.clarityLabel
                                Accessible.onPressAction: controller.clickClarityPanelCalculate()
                            }
                        }
                        PlayerIcon {
                            width: 18; height: 18
                            kind: controller.muted ? "mute" : "sound"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: controller.toggleMute()
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: controller.muted ? "取消静音" : "静音"
                                Accessible.onPressAction: controller.toggleMute()
                            }
                        }
                        PlayerIcon {
                            objectName: "maximizeButton"
                            width: 18; height: 18
                            kind: "maximize"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: controller.clickMaxedButton()
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: "最大化"
                                Accessible.onPressAction: controller.clickMaxedButton()
                            }
                        }
                    }
                }
            }
        }
    }

    // Placeholder until the first position.
    Rectangle {
        objectName: "playerPlaceholder"
        anchors.fill: parent
        visible: !controller.isPlayStarted
        color: "#1E1E24"
        Text { anchors.centerIn: parent; text: "ZURMA"; color: "#8C8C99"; font.pixelSize: 32; font.bold: true }
    }

    NextEpisodeOverlay {
        objectName: "nextEpisodeCountdown"
        anchors.centerIn: parent
        countdown: episodeFlow.countdown
    }

    Loader {
        anchors.fill: parent
        active: episodeFlow.restCardShown
        sourceComponent: RestAfterEpisodeCard {
            objectName: "restAfterEpisodeCard"
            onDismissed: episodeFlow.closeRestCard()
        }
    }

    ResumeNotice {
        objectName: "resumeNotice"
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 95
        resume: widget.resume
        onStartOver: controller.sliderChanged(0)
    }

    ZurmaVideoVipPayHintWidget {
        objectName: "payHint"
        anchors.fill: parent
        visible: controller.isPreviewOver
        source: picture
        signedIn: QUROUserInfoViewModel.token.length > 0
        payRequired: widget.viewModel ? widget.viewModel.needToPay : false
        onOpenVip: controller.openVip()
        onBuyVideo: controller.buyVideo()
        onSignIn: controller.signIn()
    }

    // The back arrow sits on the page, above this layer, in every state.

    // Speed panel.
    Column {
        visible: controller.showPlayRatePanel
        anchors.right: parent.right
        anchors.rightMargin: 90
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        Repeater {
            model: 4
            Rectangle {
                readonly property real rate: (index + 1) * 0.5
                width: 60; height: 28
                color: "white"
                Text {
                    anchors.centerIn: parent
                    text: rate.toFixed(1)
                    color: controller.playRate === rate ? "#0066CC" : "black"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: controller.selectedPlaySpeedRate(rate)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "倍速 " + rate.toFixed(1)
                    Accessible.onPressAction: controller.selectedPlaySpeedRate(rate)
                }
            }
        }
    }

    // Clarity panel.
    Column {
        objectName: "clarityPanel"
        visible: controller.showClarityPanel
        anchors.right: parent.right
        anchors.rightMargin: 43
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 35
        Repeater {
            objectName: "clarityRepeater"
            model: controller.clarityItems
            Rectangle {
                required property int index
                required property string name
                required property bool selected
                width: 60; height: 28
                color: "white"
                Text {
                    anchors.centerIn: parent
                    text: name
                    color: selected ? "#0066CC" : "black"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: controller.selectedPlayClarity(index)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: name
                    Accessible.onPressAction: controller.selectedPlayClarity(index)
                }
            }
        }
    }

    Connections {
        target: widget.viewModel ? widget.viewModel : null
        function onClarityItemsChanged() {
            if (controller.showClarityPanel)
                controller.syncClarityItems()
        }
    }
}
