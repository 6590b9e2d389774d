import QtQuick

// The coloured top bar of the coin and medal pages with the back arrow.
Rectangle {
    id: root

    property string title
    property int titleSize: 16
    signal back()

    height: 56
    Text {
        objectName: "pageTitle"
        anchors.centerIn: parent
        text: root.title
        color: "white"
        font.pixelSize: root.titleSize
    }
    Item {
        objectName: "backControl"
        width: 52
        height: parent.height
        x: 8
        Image {
            anchors.centerIn: parent
            width: 52
            height: 20
            source: "assets/images/icon_home_whiteArrow.svg"
            sourceSize: Qt.size(52, 20)
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.back()
        }
    }
}
