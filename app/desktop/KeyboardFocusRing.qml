import QtQuick
import Zurma.Desktop

// The ring around the control the keyboard is on: white outside, blue
// inside, so it reads on light pages and on the dark player alike.
FocusFrame {
    objectName: "focusFrame"

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 6
        border.width: 2
        border.color: "white"
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            color: "transparent"
            radius: 4
            border.width: 2
            border.color: "#1A73E8"
        }
    }
}
