import QtQuick
import Zurma.Shell
import Zurma.UISection

// Product pictures in a grid of 250 by 250 cells with two text lines.
Item {
    id: root
    objectName: "QUROSectionMallGridView"

    property QUROSectionMallGridViewModel viewModel

    implicitHeight: mallGrid.height + 20

    Grid {
        id: mallGrid
        objectName: "mallGrid"
        x: 10
        y: 10
        width: parent.width - 20
        columns: Math.max(1, Math.floor((width + 10) / 260))
        spacing: 10

        Repeater {
            model: root.viewModel ? root.viewModel.items : []

            delegate: Rectangle {
                id: cell
                objectName: "mallGridCell"
                required property string imageUrl
                required property string itemTitle
                required property string itemDesc
                width: 250
                height: 250
                color: QUROThemeManager.cardBackgroundColor

                Column {
                    x: 5
                    width: 240

                    NetworkImage {
                        width: 240
                        height: 200
                        source: cell.imageUrl
                        fillMode: Image.PreserveAspectCrop
                    }

                    Text {
                        width: parent.width
                        text: cell.itemTitle
                        color: QUROThemeManager.fontColor
                        font.pixelSize: 15
                        elide: Text.ElideRight
                    }

                    Text {
                        width: parent.width
                        text: cell.itemDesc
                        color: QUROThemeManager.fontSecondaryColor
                        font.pixelSize: 13
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
