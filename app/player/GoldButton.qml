import QtQuick
import Zurma.Shell

// The gold membership button of the player's overlays.
Rectangle {
    id: button
    property alias text: label.text
    signal clicked()
    radius: height / 2
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#F9E2AE" }
        GradientStop { position: 1; color: "#E4B659" }
    }
    Text {
        id: label
        anchors.centerIn: parent
        color: "#5C3A0B"
        font.pixelSize: button.height >= 40 ? 16 : 13
        font.bold: true
    }
    TouchArea { onClicked: button.clicked() }
}
