import QtQuick
import Zurma.Parental

// The rest reminder: a prompt anyone may close.
Item {
    id: root
    objectName: "breakPrompt"
    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: "休息提醒"

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.55)
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 400
        height: 230
        radius: 12
        color: "#20242C"

        Column {
            anchors.centerIn: parent
            spacing: 18
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "assets/rest-moon.svg"
                sourceSize: Qt.size(60, 60)
            }
            Text {
                objectName: "breakText"
                width: 340
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: RestScreenState.breakText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: "white"
                font.pixelSize: 16
            }
            ParentalButton {
                objectName: "breakDismiss"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "知道了"
                onClicked: RestScreenState.dismissBreak()
            }
        }
    }
}
