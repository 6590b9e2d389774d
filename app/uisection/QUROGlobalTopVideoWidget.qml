import QtQuick
import QtQuick.Window
import Zurma.UISection
import Zurma.Media
import Zurma.WatchTime

// A featured video in a decorative frame over a wide background. Starts as
// soon as its play address is known; a click toggles, "kVideoStop" pauses.
Item {
    id: root
    objectName: "QUROGlobalTopVideoWidget"

    property QUROGlobalTopVideoWidgetViewModel viewModel
    property bool userStarted: false
    property bool outputReady: false
    readonly property bool playing: mediaPlayer.playing

    implicitHeight: 435
    height: 435

    MpvPlayer {
        id: mediaPlayer
    }

    PlaybackWatch { player: mediaPlayer }

    Connections {
        target: root.viewModel
        function onClarityListChanged() {
            root.openFirstAddress()
        }
        function onStopRequested() {
            mediaPlayer.pause()
        }
    }

    function openFirstAddress() {
        if (viewModel && viewModel.playUrl.length > 0)
            mediaPlayer.open(viewModel.playUrl)
    }

    function toggle() {
        console.log("点击了这儿")
        if (mediaPlayer.playing) {
            mediaPlayer.pause()
        } else {
            userStarted = true
            mediaPlayer.play()
        }
    }

    Component.onCompleted: {
        Qt.callLater(function() { root.outputReady = true })
        if (viewModel) {
            openFirstAddress()
            viewModel.start()
        }
    }
    Component.onDestruction: if (viewModel) viewModel.stop()

    NetworkImage {
        objectName: "topVideoBackground"
        x: 0
        width: root.Window.width > 0 ? root.Window.width : root.width
        height: 435
        visible: root.viewModel !== null && root.viewModel.backgroundImageUrl.length > 0
        source: root.viewModel ? root.viewModel.backgroundImageUrl : ""
        fillMode: Image.PreserveAspectCrop
    }

    Item {
        id: stack
        objectName: "topVideoStack"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 590
        height: 380

        Rectangle {
            id: videoBox
            anchors.centerIn: parent
            width: 582
            height: 335
            color: "black"

            Loader {
                anchors.fill: parent
                active: root.outputReady
                sourceComponent: VideoSurface {
                    objectName: "topVideoOutput"
                    player: mediaPlayer
                    smooth: false
                }
            }

            NetworkImage {
                objectName: "topVideoCover"
                y: 9
                width: 582
                height: 325
                visible: !root.playing && !root.userStarted
                source: root.viewModel ? root.viewModel.coverImageUrl : ""
                fillMode: Image.PreserveAspectCrop
            }

            Image {
                objectName: "topVideoPlayIcon"
                anchors.centerIn: parent
                width: 74
                height: 74
                visible: !root.playing
                source: "assets/images/icon_cainiLike_video_play.svg"
                sourceSize: Qt.size(74, 74)
            }
        }

        NetworkImage {
            objectName: "topVideoFrame"
            anchors.centerIn: parent
            width: 590
            height: 380
            source: root.viewModel ? root.viewModel.frameImageUrl : ""
            placeholder: "banner"
            fillMode: Image.PreserveAspectFit
            visible: root.viewModel !== null && root.viewModel.frameImageUrl.length > 0
        }

        MouseArea {
            objectName: "topVideoClickArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.toggle()
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "预告片"
            Accessible.onPressAction: root.toggle()
        }
    }
}
