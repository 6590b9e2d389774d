import QtQuick
import Zurma.Media
import Zurma.Player
import Zurma.WatchTime

// The placeholder, the video (centred at the controller's aspect ratio in a
// zoomable viewer), the dim layer and the controls.
Item {
    id: shell
    required property TarvoController controller
    required property PlayerNotifier notifier
    property bool fullScreen: false
    signal backRequested()

    clip: true

    // What plays, for the parents' history (set by the page).
    readonly property alias watch: watch
    PlaybackWatch { id: watch; player: shell.controller.videoController }

    Loader {
        objectName: "placeholder"
        anchors.fill: parent
        sourceComponent: shell.controller.placeholder
    }

    // Zoom: pinch on a touch screen, the wheel with a mouse; 1x to 4x.
    Item {
        id: viewer
        objectName: "zoomViewer"
        anchors.fill: parent
        Item {
            id: zoom
            objectName: "zoomContent"
            width: parent.width
            height: parent.height
            transformOrigin: Item.Center
            VideoSurface {
                id: video
                objectName: "videoSurface"
                anchors.centerIn: parent
                readonly property real ratio: shell.controller.aspectRatio > 0 ? shell.controller.aspectRatio : 16 / 9
                width: Math.min(parent.width, parent.height * ratio)
                height: width / ratio
                player: shell.controller.videoController
            }
        }
    }
    PinchHandler {
        target: zoom
        minimumScale: 1
        maximumScale: 4
        minimumRotation: 0
        maximumRotation: 0
    }
    WheelHandler {
        objectName: "zoomWheel"
        onWheel: (event) => {
            const factor = event.angleDelta.y > 0 ? 1.1 : 1 / 1.1
            zoom.scale = Math.min(4, Math.max(1, zoom.scale * factor))
            if (zoom.scale === 1) {
                zoom.x = 0
                zoom.y = 0
            }
        }
    }

    Rectangle {
        objectName: "dimLayer"
        anchors.fill: parent
        color: "#8A000000"
        opacity: shell.notifier.hideStuff ? 0 : 0.8
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }

    AdaptiveControls {
        anchors.fill: parent
        controller: shell.controller
        notifier: shell.notifier
        fullScreen: shell.fullScreen
        blurSource: video
        onBackRequested: shell.backRequested()
    }
}
