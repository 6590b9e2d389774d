import QtQuick
import Zurma.Network
import Zurma.UISection

// The child's avatar and name over the medal wall.
Item {
    height: 130
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 6
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            radius: 40
            clip: true
            color: "#F2D8C4"
            NetworkImage {
                anchors.fill: parent
                radius: 40
                visible: QUROUserInfoViewModel.userIcon !== ""
                source: QUROUserInfoViewModel.userIcon
            }
            Image {
                anchors.fill: parent
                visible: QUROUserInfoViewModel.userIcon === ""
                source: "assets/images/defaultImage.svg"
            }
        }
        Text {
            objectName: "medalBabyName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: QUROUserInfoViewModel.babyName
            color: "#222222"
            font.pixelSize: 15
        }
    }
}
