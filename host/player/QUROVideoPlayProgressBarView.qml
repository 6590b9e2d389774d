import QtQuick
import Zurma.NativePlayer

// The progress bar: the knob follows playback; pressing, dragging and
// releasing move it, and the release seeks.
Item {
    id: bar
    required property PlayerViewState playerState
    property real knobX: 0

    height: 18

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 4
        radius: 2
        color: "#66FFFFFF"
        Rectangle {
            width: knob.x + knob.width / 2
            height: parent.height
            radius: 2
            color: "#FF920F"
        }
    }
    DropView {
        id: knob
        objectName: "progressKnob"
        anchors.verticalCenter: parent.verticalCenter
        x: (mouse.pressed ? bar.knobX : bar.playerState.progress * bar.width) - width / 2
    }
    MouseArea {
        id: mouse
        objectName: "progressMouseArea"
        anchors.fill: parent
        anchors.topMargin: -6
        anchors.bottomMargin: -6
        function knobAt(x) { return Math.max(0, Math.min(bar.width, x)) }
        onPressed: (event) => { bar.knobX = knobAt(event.x); bar.playerState.progressMouse("down", bar.knobX, bar.width) }
        onPositionChanged: (event) => { bar.knobX = knobAt(event.x); bar.playerState.progressMouse("dragged", bar.knobX, bar.width) }
        onReleased: (event) => { bar.knobX = knobAt(event.x); bar.playerState.progressMouse("up", bar.knobX, bar.width) }
    }
}
