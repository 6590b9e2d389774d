import QtQuick
import Zurma.Shell

// The top bar of the art pages: the back control and a centred title, or
// any item given as `titleItem`.
Rectangle {
    id: root

    property string title
    property color textColor: QUROThemeManager.fontColor
    default property alias content: titleArea.data

    width: parent ? parent.width : 0
    height: 60
    color: QUROThemeManager.backgroundColor

    Item {
        objectName: "artBackButton"
        width: 60
        height: parent.height

        Text {
            anchors.centerIn: parent
            text: "‹"
            color: root.textColor
            font.pixelSize: 40
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.Navigation.back()
        }
    }

    Text {
        anchors.centerIn: parent
        visible: root.title.length > 0
        text: root.title
        color: root.textColor
        font.pixelSize: 20
        font.bold: true
    }

    Item {
        id: titleArea
        anchors.fill: parent
    }
}
