import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.UISection
import Zurma.Mine

// 我的收藏: the starred programmes and lessons as a grid of covers; the star
// of a cell un-stars it, with "撤销" for a few seconds.
Rectangle {
    id: page
    objectName: "FavouritesPage"

    property var pageArguments
    property FavouritesViewModel viewModel: FavouritesViewModel {}

    color: QUROThemeManager.backgroundColor
    Accessible.role: Accessible.Pane
    Accessible.name: "我的收藏"

    PageAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        onBackClicked: page.Navigation.back()

        Text {
            anchors.centerIn: parent
            text: "我的收藏"
            color: QUROThemeManager.fontColor
            font.pixelSize: 18
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    GridView {
        id: grid
        objectName: "favouritesGrid"
        anchors.top: appBar.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: page.viewModel.loadState.status === LoadState.Loaded
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // As many 200-wide columns as fit, sharing the spare width.
        readonly property int columns: Math.max(1, Math.floor(width / 220))
        cellWidth: Math.floor(width / columns)
        cellHeight: Math.round((cellWidth - 20) * 9 / 16) + 64
        model: page.viewModel.items
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: "收藏列表"
        onAtYEndChanged: if (atYEnd) page.viewModel.loadMore()
        onCountChanged: if (atYEnd) page.viewModel.loadMore()

        delegate: Item {
            id: cell
            required property int index
            required property string title
            required property string cover
            required property string kind
            objectName: "favouriteCell_" + title
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                id: card
                x: 0
                y: 0
                width: parent.width - 20
                height: parent.height - 16
                radius: 8
                color: QUROThemeManager.cardBackgroundColor
                clip: true

                NetworkImage {
                    id: coverImage
                    width: parent.width
                    height: Math.round(width * 9 / 16)
                    source: cell.cover
                    fillMode: Image.PreserveAspectCrop
                }
                Rectangle {
                    x: 6
                    y: 6
                    width: kindText.implicitWidth + 12
                    height: 20
                    radius: 4
                    color: Qt.rgba(0, 0, 0, 0.55)
                    Text {
                        id: kindText
                        anchors.centerIn: parent
                        text: cell.kind
                        color: "white"
                        font.pixelSize: 12
                        Accessible.ignored: true
                    }
                }
                Text {
                    objectName: "favouriteTitle"
                    anchors.top: coverImage.bottom
                    anchors.topMargin: 10
                    x: 10
                    width: parent.width - 56
                    text: cell.title
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 15
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                TouchArea {
                    cursorShape: Qt.PointingHandCursor
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: cell.kind + "：" + cell.title
                    Accessible.description: "打开详情"
                    onClicked: page.viewModel.open(cell.index)
                }
                // Un-star.
                Item {
                    objectName: "favouriteUnstar"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 44
                    height: 40
                    Text {
                        anchors.centerIn: parent
                        text: "★"
                        color: "#FFC83D"
                        font.pixelSize: 22
                        Accessible.ignored: true
                    }
                    TouchArea {
                        cursorShape: Qt.PointingHandCursor
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: "取消收藏：" + cell.title
                        onClicked: page.viewModel.unstar(cell.index)
                    }
                }
            }
        }
    }

    LoadStateView {
        objectName: "favouritesLoadState"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        loadState: page.viewModel.loadState
        emptyText: "还没有收藏哦，看到喜欢的节目点一下星星吧"
        textColor: QUROThemeManager.fontColor
    }

    // "撤销" for a few seconds after an un-star.
    Rectangle {
        objectName: "favouritesUndoBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        visible: page.viewModel.undoShown
        width: undoRow.implicitWidth + 40
        height: 48
        radius: 24
        color: "#333640"
        z: 2
        Accessible.role: Accessible.AlertMessage
        Accessible.name: page.viewModel.undoText

        Row {
            id: undoRow
            anchors.centerIn: parent
            spacing: 20
            Text {
                objectName: "favouritesUndoText"
                anchors.verticalCenter: parent.verticalCenter
                text: page.viewModel.undoText
                color: "white"
                font.pixelSize: 15
                Accessible.ignored: true
            }
            Text {
                objectName: "favouritesUndo"
                anchors.verticalCenter: parent.verticalCenter
                text: "撤销"
                color: "#FFC83D"
                font.pixelSize: 15
                font.bold: true
                TouchArea {
                    cursorShape: Qt.PointingHandCursor
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "撤销"
                    onClicked: page.viewModel.undo()
                }
            }
        }
    }
}
