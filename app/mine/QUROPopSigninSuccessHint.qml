import QtQuick

// The congratulation after a sign-in.
Item {
    id: root
    objectName: "QUROPopSigninSuccessHint"

    property var reward: 0
    signal closed()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)
        MouseArea {
            anchors.fill: parent
            onClicked: root.closed()
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 226
        height: 285
        radius: 10
        color: "white"
        MouseArea { anchors.fill: parent }

        Column {
            anchors.centerIn: parent
            spacing: 12
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 80
                height: 80
                source: "assets/images/coins/signin_success.svg"
                sourceSize: Qt.size(160, 160)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "签到成功"
                color: "black"
                font.pixelSize: 20
                font.bold: true
            }
            Text {
                objectName: "tomorrowRewardText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "明日签到可以获得" + root.reward + "积分"
                color: "black"
                font.pixelSize: 14
            }
            Rectangle {
                objectName: "signinConfirm"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 46
                radius: 7
                color: "#f9e412"
                Text {
                    anchors.centerIn: parent
                    text: "确   定"
                    color: "black"
                    font.pixelSize: 17
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.closed()
                }
            }
        }
    }
}
