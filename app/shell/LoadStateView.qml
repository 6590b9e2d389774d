import QtQuick
import QtQuick.Controls
import Zurma.Shell

// What a screen shows until its load is in: the loading text, what failed
// with "重新加载", or the empty text. Hidden once loaded.
Item {
    id: root

    property LoadState loadState
    property string loadingText: "数据加载中..."
    property string emptyText: "没有数据"
    property color textColor: "white"
    property int fontSize: 18
    // Part of the content is in: no loading text over it.
    property bool contentShown: false
    // A page that works without the service, offered while no answer comes
    // from it (a route name; none when empty).
    property string offlineRoute
    property string offlineText: "我的下载"

    readonly property int status: loadState ? loadState.status : LoadState.Loading
    // The line shown (loading, failure or empty text).
    readonly property alias text: label.text

    visible: status === LoadState.Failed || status === LoadState.Empty
             || (status === LoadState.Loading && !contentShown)
    // Above the screen's content, which may be partly in.
    z: 1

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width - 40, 520)
        spacing: 16

        Text {
            id: label
            objectName: "loadStateText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.status === LoadState.Failed ? root.loadState.reason
                : root.status === LoadState.Empty ? root.emptyText : root.loadingText
            color: root.textColor
            font.pixelSize: root.fontSize
        }

        Button {
            id: reload
            objectName: "loadStateReload"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.status === LoadState.Failed
            width: 140
            height: 38
            text: "重新加载"
            Accessible.name: "重新加载"
            contentItem: Text {
                text: reload.text
                color: "#5C3A0B"
                font.pixelSize: 16
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: height / 2
                color: reload.down ? "#E4B659" : "#ffab40"
                border.color: reload.visualFocus ? "white" : "transparent"
                border.width: 2
            }
            onClicked: root.loadState.retry()
        }

        Button {
            id: offline
            objectName: "loadStateOffline"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.status === LoadState.Failed && root.offlineRoute.length > 0 && root.loadState.noAnswer
            width: 140
            height: 38
            text: root.offlineText
            Accessible.name: root.offlineText
            contentItem: Text {
                text: offline.text
                color: "#5C3A0B"
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: height / 2
                color: offline.down ? "#E8E8E8" : "white"
                border.color: offline.visualFocus ? "#ffab40" : "#E4B659"
                border.width: 2
            }
            onClicked: root.Navigation.open(root.offlineRoute, {})
        }
    }
}
