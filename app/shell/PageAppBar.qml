import QtQuick
import Zurma.Shell

// App bar on the card colour with a light shadow; the back arrow at the left
// and `content` centred.
Rectangle {
    id: bar

    default property alias content: centre.data
    signal backClicked()

    height: 56
    color: QUROThemeManager.cardBackgroundColor
    z: 1

    PageBackArrow {
        objectName: "pageBack"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        onClicked: bar.backClicked()
    }

    Item {
        id: centre
        anchors.fill: parent
    }

    // The shadow under the bar.
    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.10) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
