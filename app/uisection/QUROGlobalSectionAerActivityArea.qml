import QtQuick
import QtQuick.Window
import Zurma.Shell
import Zurma.UISection

// Art categories on a section page: a list of pill buttons or a grid.
Item {
    id: root
    objectName: "QUROGlobalSectionAerActivityArea"

    property QUROGlobalSectionActivityAreaViewModel viewModel
    readonly property bool grid: viewModel !== null && viewModel.gridLayout
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real cellWidth: !viewModel || viewModel.columns < 1 ? 100
                                      : Math.min(windowWidth / viewModel.columns, (width - 10) / viewModel.columns)

    implicitHeight: grid ? categoryGrid.height + 10 : 70

    // The same cards as the grid's, side by side, so that the categories
    // after the first five read as comfortably as those.
    HorizontalRow {
        objectName: "categoryList"
        visible: !root.grid
        x: 5
        y: 5
        width: parent.width - 10
        height: 60
        spacing: 10
        model: root.viewModel && !root.grid ? root.viewModel.items : []

        delegate: Rectangle {
            id: pill
            objectName: "categoryButton"
            required property int index
            required property string imageUrl
            required property string itemTitle
            // As wide as a grid card, narrower only so that a few more fit.
            width: Math.max(pillContent.implicitWidth + 30,
                            Math.min(root.cellWidth - 10, (ListView.view.width - (ListView.view.count - 1) * 10) / ListView.view.count))
            height: 60
            color: QUROThemeManager.cardBackgroundColor
            radius: 7

            Row {
                id: pillContent
                anchors.centerIn: parent
                spacing: 15

                NetworkImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    source: pill.imageUrl
                    fillMode: Image.PreserveAspectCrop
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: pill.itemTitle
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 18
                    font.bold: true
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.viewModel.iconClicked(pill.index)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: pill.itemTitle
                Accessible.onPressAction: root.viewModel.iconClicked(pill.index)
            }
        }
    }

    Grid {
        id: categoryGrid
        objectName: "categoryGrid"
        visible: root.grid
        y: 10
        width: parent.width - 10
        columns: Math.max(1, Math.floor(width / root.cellWidth))

        Repeater {
            model: root.viewModel && root.grid ? root.viewModel.items : []

            delegate: Item {
                id: cell
                objectName: "categoryCell"
                required property int index
                required property string imageUrl
                required property string itemTitle
                width: root.cellWidth
                height: 70

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 5
                    color: QUROThemeManager.cardBackgroundColor
                    radius: 7

                    Row {
                        anchors.centerIn: parent
                        spacing: 15

                        NetworkImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 40
                            radius: 20
                            source: cell.imageUrl
                            fillMode: Image.PreserveAspectCrop
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: cell.itemTitle
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 18
                            font.bold: true
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.viewModel.gridIconClicked(cell.index)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: cell.itemTitle
                    Accessible.onPressAction: root.viewModel.gridIconClicked(cell.index)
                }
            }
        }
    }
}
