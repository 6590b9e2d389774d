import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.FilterPage

// The label filter page ("筛选"): label rows, sort choice and the album grid;
// more albums load when the list reaches its end.
Rectangle {
    id: page

    property var pageArguments: ({})

    color: QUROThemeManager.backgroundColor

    VideoLabelViewModel {
        id: vm
        objectName: "filterViewModel"
    }

    Component.onCompleted: vm.open(page.pageArguments || {})

    PageAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        onBackClicked: vm.back(page.Navigation.navigator)

        Text {
            anchors.centerIn: parent
            text: "筛选"
            color: QUROThemeManager.fontColor
            font.pixelSize: 16
        }
    }

    Flickable {
        id: list
        objectName: "filterList"
        readonly property bool atEnd: contentY >= contentHeight - height - 1
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: content.height + 20
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        onContentYChanged: {
            if (atEnd)
                vm.scrolledToEnd()
            if (contentY > 100 && !summaryBar.shown)
                summaryBar.show(vm.summaryText)
            else if (contentY <= 100 && summaryBar.shown)
                summaryBar.shown = false
        }

        Column {
            id: content
            width: list.width

            Item { width: 1; height: 1 }

            LabelArea {
                objectName: "labelArea"
                width: parent.width
                viewModel: vm
            }

            Item {
                objectName: "emptyAlbums"
                width: parent.width
                height: 200
                visible: vm.videoItems.count === 0
                LoadStateView {
                    anchors.fill: parent
                    loadState: vm.loadState
                    loadingText: "哎呀，暂无数据~"
                    emptyText: loadingText
                    textColor: QUROThemeManager.fontSecondaryColor
                    fontSize: 15
                }
            }

            Grid {
                id: albumGrid
                objectName: "albumGrid"
                readonly property int cellColumns: Math.max(1, Math.ceil((width - 16 + 3) / (230 + 3)))
                readonly property real cellWidth: (width - 16 - (cellColumns - 1) * 3) / cellColumns
                width: parent.width
                visible: vm.videoItems.count > 0
                padding: 8
                columns: cellColumns
                columnSpacing: 3
                rowSpacing: 3
                Repeater {
                    model: vm.videoItems
                    delegate: AlbumCell {
                        objectName: "albumCell"
                        width: albumGrid.cellWidth
                        height: 170
                        onTapped: index => vm.tapVideo(index, page.Navigation.navigator)
                    }
                }
            }

            Item { width: 1; height: 10 }
        }
    }

    Rectangle {
        id: summaryBar
        objectName: "summaryBar"
        property bool shown: false
        property string text
        function show(summary) {
            text = summary
            shown = true
        }
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 50
        visible: shown
        color: QUROThemeManager.cardBackgroundColor
        Text {
            anchors.centerIn: parent
            text: summaryBar.text
            color: "#40a9eb"
            font.pixelSize: 15
        }
        MouseArea {
            anchors.fill: parent
            onClicked: toTop.start()
        }
    }

    NumberAnimation {
        id: toTop
        target: list
        property: "contentY"
        to: 0
        duration: 200
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
    }
}
