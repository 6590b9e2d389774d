import QtQuick
import QtQuick.Window
import Zurma.Art

// A titled group of chips: yellow with black text when selected, dark grey
// with white text otherwise.
Item {
    id: root
    objectName: "QUROArtCategoryWidget"

    property QUROArtCategoryWidgetViewModel viewModel
    readonly property int columns: Math.max(1, Math.floor((width - 20 + 10) / 140))

    implicitHeight: chipColumn.implicitHeight + 30
    height: implicitHeight

    Column {
        id: chipColumn
        x: 10
        y: 20
        width: parent.width - 20
        spacing: 10

        Text {
            visible: root.viewModel !== null && root.viewModel.hasSectionTitle
            text: root.viewModel ? root.viewModel.sectionTitle : ""
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }

        Grid {
            columns: root.columns
            spacing: 10

            Repeater {
                model: root.viewModel ? root.viewModel.items : null

                delegate: Rectangle {
                    id: chip
                    objectName: "artChip"
                    required property int index
                    required property string itemTitle
                    required property bool selected
                    width: 130
                    height: 50
                    radius: 6
                    color: chip.selected ? "#ffd100" : "#3e3d42"

                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 12
                        horizontalAlignment: Text.AlignHCenter
                        text: chip.itemTitle
                        color: chip.selected ? "black" : "white"
                        font.pixelSize: 18
                        elide: Text.ElideRight
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.viewModel.clickCategoryItem(chip.index)
                    }
                }
            }
        }
    }
}
