import QtQuick
import QtQuick.Controls
import Zurma.NativePlayer

// The side list: the header, then the episodes; the one playing is marked
// and scrolled into view.
Rectangle {
    id: side
    required property VideoPlayController controller
    readonly property PlayDetailListModel list: controller.playViewItem.sideList

    color: "#1E1E24"

    ListView {
        id: listView
        objectName: "episodeList"
        anchors.fill: parent
        clip: true
        model: side.list
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: Loader {
            required property int index
            required property string kind
            required property string title
            required property string detailText
            required property string imageUrl
            required property string videoType
            required property bool currentPlaying
            required property string describeString
            required property string programInfo
            required property string playNumber
            width: ListView.view.width
            sourceComponent: kind === "header" ? headerCell : episodeCell
        }
        onCountChanged: scrollToCurrent()
        Connections {
            target: side.list
            function onCurrentRowChanged() { listView.scrollToCurrent() }
        }
        function scrollToCurrent() {
            if (side.list.currentRow < 0)
                return
            positionViewAtIndex(side.list.currentRow, ListView.Contain)
            side.controller.updateScrollFinish()
        }
    }

    Component {
        id: headerCell
        Column {
            objectName: "detailHeader"
            width: side.width
            padding: 14
            spacing: 6
            Text {
                objectName: "headerTitle"
                width: side.width - 28
                text: parent.parent.title
                color: "white"
                font.pixelSize: 18
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                width: side.width - 28
                text: parent.parent.programInfo + "  ·  播放 " + parent.parent.playNumber
                color: "#A0A0AA"
                font.pixelSize: 12
            }
            Text {
                width: side.width - 28
                text: parent.parent.describeString
                color: "#C8C8D0"
                font.pixelSize: 12
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Rectangle { width: side.width - 28; height: 1; color: "#33FFFFFF" }
        }
    }

    Component {
        id: episodeCell
        Rectangle {
            id: cell
            readonly property var entry: parent
            objectName: "episodeCell"
            property bool current: entry.currentPlaying
            width: entry.width
            height: 72
            color: current ? "#3A2A1A" : (hover.containsMouse ? "#2A2A32" : "transparent")
            Rectangle {
                id: cover
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 54
                radius: 4
                color: "#3A3A44"
                clip: true
                Image {
                    anchors.fill: parent
                    source: cell.entry.imageUrl
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                Rectangle {
                    visible: cell.entry.videoType === "VIPVIDEO"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 28
                    height: 14
                    radius: 2
                    color: "#FFC946"
                    Text { anchors.centerIn: parent; text: "VIP"; font.pixelSize: 9; font.bold: true; color: "#5C3A0B" }
                }
            }
            Column {
                anchors.left: cover.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    objectName: "episodeTitle"
                    width: parent.width
                    text: cell.entry.title
                    color: cell.current ? "#FF920F" : "white"
                    font.pixelSize: 13
                    font.bold: cell.current
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: cell.current ? "正在播放" : cell.entry.detailText
                    color: cell.current ? "#FF920F" : "#A0A0AA"
                    font.pixelSize: 11
                    elide: Text.ElideRight
                }
            }
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                onClicked: side.controller.playerState.clickTogglePlayVideo(side.list.episodeAt(cell.entry.index))
            }
        }
    }
}
