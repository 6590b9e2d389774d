import QtQuick

// A small text button on the player's overlays.
Rectangle {
    id: chip
    property alias text: label.text
    property bool primary: false
    signal clicked()

    width: label.implicitWidth + 24
    height: 28
    radius: 14
    color: primary ? "#00C1DE" : "#33FFFFFF"
    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 13
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.clicked()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: chip.text
        Accessible.onPressAction: chip.clicked()
    }
}
