import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.UISection
import Zurma.Mine

// 历史记录: every episode watched, newest first under 今天 / 昨天 / 更早,
// with the position reached; an entry continues there. Entries go one by
// one or all at once ("清空", after a question).
Rectangle {
    id: page
    objectName: "WatchHistoryPage"

    property var pageArguments
    property WatchHistoryViewModel viewModel: WatchHistoryViewModel {}

    color: QUROThemeManager.backgroundColor
    Accessible.role: Accessible.Pane
    Accessible.name: "历史记录"

    PageAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        onBackClicked: page.Navigation.back()

        Text {
            anchors.centerIn: parent
            text: "历史记录"
            color: QUROThemeManager.fontColor
            font.pixelSize: 18
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "historyClearAll"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            visible: page.viewModel.items.count > 0
            text: page.viewModel.clearing ? "正在清空..." : "清空"
            color: QUROThemeManager.fontSecondaryColor
            font.pixelSize: 16
            TouchArea {
                enabled: !page.viewModel.clearing
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "清空历史记录"
                onClicked: clearDialog.open()
            }
        }
    }

    ListView {
        id: list
        objectName: "historyList"
        anchors.top: appBar.bottom
        anchors.topMargin: 8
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
        Accessible.name: "观看历史"
        onAtYEndChanged: if (atYEnd) page.viewModel.loadMore()
        onCountChanged: if (atYEnd) page.viewModel.loadMore()

        section.property: "group"
        section.delegate: Item {
            required property string section
            width: list.width
            height: 44
            Text {
                objectName: "historyGroup"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                text: parent.section
                color: QUROThemeManager.fontColor
                font.pixelSize: 18
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        delegate: Rectangle {
            id: row
            required property int index
            required property string title
            required property string programme
            required property string cover
            required property string position
            objectName: "historyRow_" + title
            width: list.width - 12
            height: 100
            radius: 8
            color: QUROThemeManager.cardBackgroundColor

            NetworkImage {
                id: coverImage
                x: 10
                y: 10
                width: 142
                height: 80
                radius: 6
                source: row.cover
                fillMode: Image.PreserveAspectCrop
            }
            Column {
                anchors.left: coverImage.right
                anchors.leftMargin: 16
                anchors.right: removeButton.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    objectName: "historyTitle"
                    width: parent.width
                    text: row.title
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Text {
                    width: parent.width
                    text: row.programme
                    color: QUROThemeManager.fontSecondaryColor
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Text {
                    objectName: "historyPosition"
                    text: row.position
                    color: "#FFAB40"
                    font.pixelSize: 13
                    Accessible.ignored: true
                }
            }
            TouchArea {
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: row.title + "，" + row.programme + "，" + row.position
                Accessible.description: "继续播放"
                onClicked: page.viewModel.open(row.index)
            }
            Item {
                id: removeButton
                objectName: "historyRemove"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 44
                Text {
                    anchors.centerIn: parent
                    text: "删除"
                    color: QUROThemeManager.fontSecondaryColor
                    font.pixelSize: 14
                    Accessible.ignored: true
                }
                TouchArea {
                    cursorShape: Qt.PointingHandCursor
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "删除：" + row.title
                    onClicked: page.viewModel.forget(row.index)
                }
            }
        }
    }

    LoadStateView {
        objectName: "historyLoadState"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        loadState: page.viewModel.loadState
        emptyText: "还没有观看记录，快去看看动画片吧"
        textColor: QUROThemeManager.fontColor
    }

    // A rounded button in the client's colours; the primary one is yellow.
    component DialogButton: Button {
        id: dialogButton
        property bool primary: false
        width: 110
        height: 44
        Accessible.name: text
        contentItem: Text {
            text: dialogButton.text
            color: dialogButton.primary ? "#4A2C00" : "white"
            font.pixelSize: 15
            font.bold: dialogButton.primary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        background: Rectangle {
            radius: height / 2
            color: dialogButton.primary ? (dialogButton.hovered ? "#FFD560" : "#FFC83D")
                                        : (dialogButton.hovered ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(1, 1, 1, 0.18))
        }
    }

    Dialog {
        id: clearDialog
        objectName: "historyClearDialog"
        anchors.centerIn: parent
        modal: true
        width: 320
        title: "提示"
        // The page behind is out of a screen reader's reach while it is open.
        onVisibleChanged: OverlayCenter.pageDialogOpen = visible
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
        background: Rectangle { color: "#2a2d36"; radius: 10 }
        header: Text {
            text: clearDialog.title
            color: "white"
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            topPadding: 16
        }
        contentItem: Text {
            text: "确定清空全部观看历史？"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "white"
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            topPadding: 10
            bottomPadding: 10
        }
        footer: Row {
            spacing: 20
            leftPadding: 40
            bottomPadding: 16
            DialogButton {
                objectName: "historyClearCancel"
                text: "取消"
                onClicked: clearDialog.close()
            }
            DialogButton {
                objectName: "historyClearConfirm"
                text: "清空"
                primary: true
                onClicked: {
                    clearDialog.close()
                    page.viewModel.clearAll()
                }
            }
        }
    }
}
