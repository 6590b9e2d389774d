import QtQuick
import QtQuick.Window
import Zurma.Shell
import Zurma.UISection

// Round mall category icons in a card-coloured frame.
Item {
    id: root
    objectName: "QUROGlobalSectionTemplateMallActivityArea"

    property QUROGlobalSectionMallActivityAreaViewModel viewModel
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real cellWidth: !viewModel || viewModel.columns < 1 ? 100
                                      : Math.min(windowWidth / viewModel.columns,
                                                 (frame.width - 20 - (viewModel.columns - 1) * 10) / viewModel.columns)

    implicitHeight: frame.height + 20

    Rectangle {
        id: frame
        x: 10
        y: 10
        width: parent.width - 20
        height: categoryGrid.height + 20
        color: QUROThemeManager.cardBackgroundColor
        radius: 10

        Grid {
            id: categoryGrid
            objectName: "mallCategoryGrid"
            x: 10
            y: 10
            columns: Math.max(1, Math.floor((frame.width - 10) / (root.cellWidth + 10)))
            columnSpacing: 10

            Repeater {
                model: root.viewModel ? root.viewModel.items : []

                delegate: Item {
                    id: cell
                    objectName: "mallCategoryCell"
                    required property int index
                    required property string imageUrl
                    required property string itemTitle
                    width: root.cellWidth
                    height: 120

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        topPadding: 10
                        spacing: 10

                        NetworkImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 70
                            height: 70
                            radius: 35
                            source: cell.imageUrl
                            fillMode: Image.PreserveAspectCrop
                        }

                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.itemTitle
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 16
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.viewModel.categoryClicked(cell.index)
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: cell.itemTitle
                        Accessible.onPressAction: root.viewModel.categoryClicked(cell.index)
                    }
                }
            }
        }
    }
}
