import QtQuick
import Zurma.Video

// "下一集" and the seconds before it starts, with a way to stop it or start now.
Rectangle {
    id: overlay
    property NextEpisodeCountdown countdown

    visible: countdown !== null && countdown.active
    width: column.implicitWidth + 32
    height: column.implicitHeight + 24
    radius: 8
    color: "#CC000000"

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 10
        Text {
            objectName: "nextEpisodeText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: overlay.countdown ? "下一集 " + overlay.countdown.secondsLeft + " 秒后播放" : ""
            color: "white"
            font.pixelSize: 16
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 320)
            text: overlay.countdown ? overlay.countdown.nextTitle : ""
            visible: text.length > 0
            elide: Text.ElideRight
            color: "#CCCCCC"
            font.pixelSize: 13
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            PlayerChip {
                objectName: "nextEpisodeCancel"
                text: "取消"
                onClicked: overlay.countdown.cancel()
            }
            PlayerChip {
                objectName: "nextEpisodePlayNow"
                text: "立即播放"
                primary: true
                onClicked: overlay.countdown.playNow()
            }
        }
    }
}
