import QtQuick

// Black bar with the back control of the sign-in pages.
Rectangle {
    id: bar
    signal back()

    height: 40
    color: "black"

    Text {
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "‹"
        color: "white"
        font.pixelSize: 28
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            cursorShape: Qt.PointingHandCursor
            onClicked: bar.back()
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "返回"
            Accessible.onPressAction: bar.back()
        }
    }
}
