import QtQuick

// A rounded text button; `primary` is the yellow one.
Rectangle {
    id: button
    property string text
    property bool primary: true
    signal clicked()

    width: Math.max(120, label.implicitWidth + 40)
    height: 44
    radius: 22
    color: primary ? (area.containsMouse ? "#FFD560" : "#FFC83D") : (area.containsMouse ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(1, 1, 1, 0.18))

    Text {
        id: label
        Accessible.ignored: true
        anchors.centerIn: parent
        text: button.text
        color: button.primary ? "#4A2C00" : "white"
        font.pixelSize: 14
        font.bold: button.primary
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: button.text
        Accessible.onPressAction: button.clicked()
    }
}
