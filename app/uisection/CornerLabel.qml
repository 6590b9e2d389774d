import QtQuick
import Zurma.Shell

// The label on a card's top right corner; only the lower corners are rounded.
Item {
    id: root

    property string text
    property color color
    property color textColor: QUROThemeManager.inkOn(color)
    property int paddingX: 5
    property int paddingY: 3

    implicitWidth: label.implicitWidth + 2 * paddingX
    implicitHeight: label.implicitHeight + 2 * paddingY
    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: -5
        radius: 5
        color: root.color
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.textColor
        font.pixelSize: 14
        font.bold: true
    }
}
