import QtQuick
import Zurma.Player

// Track, buffered ranges, played part and handle; tap or drag to seek.
Item {
    id: bar
    required property MaterialControlsState logic
    required property TarvoProgressColors colors
    readonly property bool painted: colors !== null

    implicitHeight: 24
    Accessible.role: Accessible.Slider
    Accessible.name: "播放进度"

    readonly property real trackY: height / 2 - 1

    Rectangle {
        objectName: "progressTrack"
        x: 0; y: bar.trackY
        width: bar.width; height: 2; radius: 4
        color: bar.painted ? bar.colors.backgroundColor : "transparent"
    }
    Repeater {
        model: bar.logic.bufferedRatios
        Rectangle {
            required property real start
            required property real end
            objectName: "bufferedRange"
            x: start * bar.width; y: bar.trackY
            width: Math.max(0, (end - start) * bar.width); height: 2
            color: bar.painted ? bar.colors.bufferedColor : "transparent"
        }
    }
    Rectangle {
        objectName: "progressPlayed"
        x: 0; y: bar.trackY
        width: bar.logic.playedRatio * bar.width; height: 2; radius: 4
        color: bar.painted ? bar.colors.playedColor : "transparent"
    }
    Rectangle {
        objectName: "progressHandle"
        width: 8; height: 8; radius: 4
        x: bar.logic.playedRatio * bar.width - 4
        y: bar.height / 2 - 4
        color: bar.painted ? bar.colors.handleColor : "transparent"
        border.color: "#33000000"
        border.width: 1
    }

    MouseArea {
        objectName: "progressArea"
        anchors.fill: parent
        // 44 high for a finger, the track in the middle.
        anchors.topMargin: -10
        anchors.bottomMargin: -10
        preventStealing: true
        property real pressX: 0
        property bool moved: false
        function ratio(x) { return bar.width > 0 ? x / bar.width : 0 }
        onPressed: (mouse) => {
            pressX = mouse.x
            moved = false
            bar.logic.progressTapped(ratio(mouse.x))
        }
        onPositionChanged: (mouse) => {
            if (!pressed)
                return
            if (!moved && Math.abs(mouse.x - pressX) > 4) {
                moved = true
                bar.logic.dragStarted()
            }
            if (moved)
                bar.logic.dragUpdated(ratio(mouse.x))
        }
        onReleased: if (moved) bar.logic.dragEnded()
        onCanceled: if (moved) bar.logic.dragEnded()
    }
}
