import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Mine

// 消息中心: the service's notices, medals and coins, newest first. Opening a
// message shows all of it and marks it read; "全部已读" reads them all.
Rectangle {
    id: page
    objectName: "MessageCenterPage"

    property var pageArguments
    property MessageCenterViewModel viewModel: MessageCenterViewModel {}

    color: QUROThemeManager.backgroundColor
    Accessible.role: Accessible.Pane
    Accessible.name: "消息中心"

    PageAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        onBackClicked: page.Navigation.back()

        Text {
            anchors.centerIn: parent
            text: "消息中心"
            color: QUROThemeManager.fontColor
            font.pixelSize: 18
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "messagesReadAll"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            visible: page.viewModel.unreadCount > 0
            text: "全部已读"
            color: QUROThemeManager.fontSecondaryColor
            font.pixelSize: 16
            TouchArea {
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "全部标为已读"
                onClicked: page.viewModel.readAll()
            }
        }
    }

    ListView {
        id: list
        objectName: "messageList"
        anchors.top: appBar.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        visible: page.viewModel.loadState.status === LoadState.Loaded
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: 10
        model: page.viewModel.items
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: "消息列表"
        onAtYEndChanged: if (atYEnd) page.viewModel.loadMore()
        onCountChanged: if (atYEnd) page.viewModel.loadMore()

        delegate: Rectangle {
            id: row
            required property int index
            required property string title
            required property string content
            required property string time
            required property string kind
            required property bool unread
            // Opened: the whole text.
            property bool expanded: false
            objectName: "messageRow_" + title
            width: list.width - 12
            height: body.implicitHeight + 28
            radius: 8
            color: QUROThemeManager.cardBackgroundColor

            Column {
                id: body
                x: 16
                y: 14
                width: parent.width - 32
                spacing: 6

                Item {
                    width: parent.width
                    height: Math.max(titleText.implicitHeight, kindBadge.height)
                    Rectangle {
                        id: dot
                        objectName: "messageUnreadDot"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.unread
                        width: 8
                        height: 8
                        radius: 4
                        color: "#FF5A4E"
                    }
                    Rectangle {
                        id: kindBadge
                        anchors.left: dot.visible ? dot.right : parent.left
                        anchors.leftMargin: dot.visible ? 8 : 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: kindText.implicitWidth + 12
                        height: 22
                        radius: 4
                        color: Qt.rgba(1, 0.67, 0.25, 0.18)
                        Text {
                            id: kindText
                            anchors.centerIn: parent
                            text: row.kind
                            color: "#FFAB40"
                            font.pixelSize: 12
                            Accessible.ignored: true
                        }
                    }
                    Text {
                        id: titleText
                        objectName: "messageTitle"
                        anchors.left: kindBadge.right
                        anchors.leftMargin: 10
                        anchors.right: timeText.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.title
                        color: QUROThemeManager.fontColor
                        font.pixelSize: 16
                        font.bold: row.unread
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    Text {
                        id: timeText
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.time
                        color: QUROThemeManager.fontSecondaryColor
                        font.pixelSize: 12
                        Accessible.ignored: true
                    }
                }
                Text {
                    objectName: "messageContent"
                    width: parent.width
                    text: row.content
                    color: QUROThemeManager.fontSecondaryColor
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    maximumLineCount: row.expanded ? 100 : 2
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
            TouchArea {
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: (row.unread ? "未读，" : "") + row.kind + "：" + row.title
                Accessible.description: row.content
                onClicked: {
                    row.expanded = !row.expanded
                    page.viewModel.open(row.index)
                }
            }
        }
    }

    LoadStateView {
        objectName: "messagesLoadState"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        loadState: page.viewModel.loadState
        emptyText: "暂时没有消息，去看看好玩的节目吧"
        textColor: QUROThemeManager.fontColor
    }
}
