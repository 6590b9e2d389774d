import QtQuick

// The calm end of "播完这集就休息": the episode is over and nothing follows.
// Every player shows it.
Rectangle {
    id: card
    signal dismissed()

    color: "#1B2433"
    Accessible.role: Accessible.Dialog
    Accessible.name: "这一集看完啦"

    // The picture under the card takes no clicks.
    MouseArea { anchors.fill: parent; Accessible.ignored: true }

    Column {
        anchors.centerIn: parent
        spacing: 14
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "☾"
            color: "#FFE6A8"
            font.pixelSize: 44
            Accessible.ignored: true
        }
        Text {
            objectName: "restCardTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "这一集看完啦"
            color: "white"
            font.pixelSize: 22
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "休息一下，让眼睛也放松放松吧"
            color: Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: 15
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Rectangle {
            objectName: "restCardClose"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, 0.2)
            Text {
                anchors.centerIn: parent
                text: "好的"
                color: "white"
                font.pixelSize: 14
                Accessible.ignored: true
            }
            MouseArea {
                anchors.fill: parent
                onClicked: card.dismissed()
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "好的"
                Accessible.onPressAction: card.dismissed()
            }
        }
    }
}
