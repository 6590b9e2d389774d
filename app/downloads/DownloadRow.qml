import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.UISection

// One download: cover, titles, progress and its actions.
Rectangle {
    id: row

    required property var download
    signal pauseClicked()
    signal resumeClicked()
    signal cancelClicked()
    signal deleteClicked()
    signal playClicked()

    height: 96
    radius: 8
    color: QUROThemeManager.cardBackgroundColor

    // A placeholder stands in while the cover loads, or when it cannot.
    NetworkImage {
        id: cover
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 72
        radius: 6
        source: row.download.cover
        fillMode: Image.PreserveAspectCrop
    }

    Column {
        anchors.left: cover.right
        anchors.leftMargin: 12
        anchors.right: actions.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            width: parent.width
            text: row.download.programme
            color: QUROThemeManager.fontColor
            font.pixelSize: 16
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: row.download.title + "  " + row.download.clarity + "  " + row.download.size
            color: QUROThemeManager.fontSecondaryColor
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        ProgressBar {
            objectName: "downloadProgress"
            width: parent.width
            visible: !row.download.done
            value: row.download.progress
        }
        Text {
            objectName: "downloadStatus"
            width: parent.width
            text: [row.download.stateText, row.download.reason, row.download.speed, row.download.timeLeft]
                  .filter(part => part.length > 0).join("  ")
            color: QUROThemeManager.fontSecondaryColor
            font.pixelSize: 12
            elide: Text.ElideRight
        }
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Button {
            objectName: "pauseButton"
            visible: row.download.canPause
            text: "暂停"
            onClicked: row.pauseClicked()
        }
        Button {
            objectName: "resumeButton"
            visible: row.download.canResume
            text: "继续"
            onClicked: row.resumeClicked()
        }
        Button {
            objectName: "cancelButton"
            visible: !row.download.done
            text: "取消"
            onClicked: row.cancelClicked()
        }
        Button {
            objectName: "playButton"
            visible: row.download.done
            text: "播放"
            Accessible.name: "播放 " + row.download.programme + " " + row.download.title
            onClicked: row.playClicked()
        }
        Button {
            objectName: "deleteButton"
            visible: row.download.done
            text: "删除"
            onClicked: row.deleteClicked()
        }
    }
}
