import QtQuick
import QtQuick.Controls

// A drop-down in the parental screens' style: rounded like the PIN fields,
// 44 high, read by its label (set Accessible.name), not by its value.
ComboBox {
    id: box
    height: 44
    font.pixelSize: 14

    contentItem: Text {
        leftPadding: 16
        rightPadding: 28
        verticalAlignment: Text.AlignVCenter
        text: box.displayText
        color: "white"
        font: box.font
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    indicator: Text {
        x: box.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        text: "▾"
        color: Qt.rgba(1, 1, 1, 0.7)
        font.pixelSize: 14
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: 22
        color: box.down ? Qt.rgba(1, 1, 1, 0.25) : Qt.rgba(1, 1, 1, 0.15)
        border.width: box.activeFocus ? 1 : 0
        border.color: "#FFC83D"
    }
}
