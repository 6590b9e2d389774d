import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Downloads

// "我的下载": every download with its progress, and the actions on all of them.
Rectangle {
    id: page
    objectName: "DownloadsPage"

    property var pageArguments

    color: QUROThemeManager.backgroundColor

    PageAppBar {
        id: bar
        width: parent.width
        onBackClicked: page.Navigation.back()
        Text {
            anchors.centerIn: parent
            text: "我的下载"
            color: QUROThemeManager.fontColor
            font.pixelSize: 18
        }
    }

    Row {
        id: tools
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.margins: 16
        spacing: 12

        Button {
            objectName: "pauseAllButton"
            text: "全部暂停"
            onClicked: DownloadManager.pauseAll()
        }
        Button {
            objectName: "startAllButton"
            text: "全部开始"
            onClicked: DownloadManager.startAll()
        }
        Text {
            objectName: "usedSpace"
            anchors.verticalCenter: parent.verticalCenter
            text: "已用空间 " + DownloadManager.usedText
            color: QUROThemeManager.fontSecondaryColor
            font.pixelSize: 14
        }
    }

    Text {
        objectName: "downloadsEmpty"
        anchors.centerIn: list
        visible: list.count === 0
        text: "还没有下载的节目"
        color: QUROThemeManager.fontSecondaryColor
        font.pixelSize: 16
    }

    ListView {
        id: list
        objectName: "downloadsList"
        anchors.top: tools.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 10
        clip: true
        model: DownloadManager.downloads
        ScrollBar.vertical: ScrollBar {}

        delegate: DownloadRow {
            required property var model
            width: ListView.view.width
            download: model
            onPauseClicked: DownloadManager.pause(model.downloadId)
            onResumeClicked: DownloadManager.resume(model.downloadId)
            onCancelClicked: DownloadManager.cancel(model.downloadId)
            onDeleteClicked: DownloadManager.remove(model.downloadId)
            onPlayClicked: page.Navigation.open("downloads/play", { downloadId: model.downloadId })
        }
    }
}
