import QtQuick
import QtQuick.Controls

// A label and a drop-down of choices.
Row {
    id: row
    property alias label: caption.text
    property alias model: box.model
    property alias currentIndex: box.currentIndex
    property alias boxName: box.objectName
    property int boxWidth: 160

    spacing: 16
    height: 44

    Text {
        id: caption
        Accessible.ignored: true
        width: 110
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        font.pixelSize: 15
    }

    ChoiceBox {
        id: box
        width: row.boxWidth
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: caption.text
    }
}
