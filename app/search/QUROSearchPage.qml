import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Search

// The search page: app bar with the search field, then the programme
// cards, the result videos and "猜你喜欢".
Rectangle {
    id: page

    property var pageArguments: ({})

    color: QUROThemeManager.backgroundColor

    QUROSearchViewModel {
        id: vm
        objectName: "searchViewModel"
    }

    Component.onCompleted: {
        vm.open(page.pageArguments || {})
        searchField.text = vm.searchText
    }

    PageAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        onBackClicked: vm.back(page.Navigation.navigator)

        SearchField {
            id: searchField
            objectName: "searchField"
            anchors.centerIn: parent
            onAccepted: vm.excuteSearch(text)
        }
    }

    Rectangle {
        objectName: "searchLoading"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !vm.hasResult
        color: "white"
        LoadStateView {
            anchors.fill: parent
            loadState: vm.loadState
            loadingText: "数据加载..."
            textColor: QUROThemeManager.fontColor
            fontSize: 14
        }
    }

    Flickable {
        id: body
        objectName: "searchBody"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: vm.hasResult
        clip: true
        contentWidth: width
        contentHeight: column.height + 20
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Rectangle {
            x: (body.width - width) / 2
            width: 600
            height: Math.max(column.height, body.height)
            color: "white"

            Column {
                id: column
                width: 600

                Item { width: 1; height: 10 }

                Text {
                    objectName: "searchNoMatch"
                    visible: vm.noMatchText !== ""
                    width: 600
                    height: 80
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    text: vm.noMatchText
                    color: QUROThemeManager.fontSecondaryColor
                    font.pixelSize: 16
                }

                Repeater {
                    model: vm.programs
                    delegate: SearchProgramCard {
                        required property var card
                        program: card
                    }
                }

                Grid {
                    id: relationGrid
                    objectName: "relationGrid"
                    readonly property real cellWidth: Math.min(230, (600 - 20 - 20) / 3)
                    x: 10
                    width: 580
                    height: vm.grid.relationHeight + 20
                    topPadding: 10
                    columns: 3
                    columnSpacing: 10
                    rowSpacing: 5
                    Repeater {
                        model: vm.grid.relationItems
                        delegate: SearchVideoCell {
                            required property int index
                            objectName: "relationCell"
                            width: relationGrid.cellWidth
                            height: 175
                            onTapped: vm.grid.clickRelationPlay(index)
                        }
                    }
                }

                Item { width: 1; height: 20 }

                Text {
                    x: 10
                    text: "猜你喜欢"
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 16
                    font.bold: true
                }

                Item { width: 1; height: 10 }

                LoadStateView {
                    objectName: "likesLoadState"
                    width: 600
                    height: visible ? 120 : 0
                    loadState: vm.grid.likesLoadState
                    contentShown: true
                    textColor: QUROThemeManager.fontColor
                    fontSize: 14
                }

                Grid {
                    id: likeGrid
                    objectName: "likeGrid"
                    x: 10
                    width: 580
                    height: vm.grid.likeHeight
                    columns: 3
                    columnSpacing: 10
                    rowSpacing: 5
                    Repeater {
                        model: vm.grid.likeItems
                        delegate: SearchVideoCell {
                            required property int index
                            objectName: "likeCell"
                            width: relationGrid.cellWidth
                            height: 175
                            onTapped: vm.grid.clickLikePlay(index)
                        }
                    }
                }
            }
        }
    }
}
