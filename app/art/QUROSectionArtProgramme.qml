import QtQuick
import Zurma.Shell
import Zurma.Art
import Zurma.UISection

// The organisation grid: cells at most 370 wide and 120 high, logo at the
// left, name and category at the right.
Item {
    id: root
    objectName: "QUROSectionArtProgramme"

    property QUROSectionArtProgrammeViewModel viewModel
    readonly property real innerWidth: width - 20
    readonly property int columns: Math.max(1, Math.ceil((innerWidth + 10) / (370 + 10)))
    readonly property real cellWidth: (innerWidth - (columns - 1) * 10) / columns

    implicitHeight: grid.height + 30
    height: implicitHeight

    Grid {
        id: grid
        objectName: "artOrgGrid"
        x: 10
        y: 20
        columns: root.columns
        rowSpacing: 20
        columnSpacing: 10

        Repeater {
            model: root.viewModel ? root.viewModel.items : null

            delegate: Rectangle {
                id: cell
                objectName: "artOrgCell"
                required property int index
                required property string itemTitle
                required property string itemDesc
                required property string logoUrl
                width: root.cellWidth
                height: 120
                radius: 10
                color: QUROThemeManager.cardBackgroundColor
                clip: true

                Rectangle {
                    id: logoBox
                    width: 120
                    height: 120
                    radius: 10
                    color: "white"

                    NetworkImage {
                        anchors.fill: parent
                        radius: 10
                        source: cell.logoUrl
                        fillMode: Image.PreserveAspectCrop
                    }
                }

                Rectangle {
                    x: 120
                    width: 0.5
                    height: parent.height
                    color: QUROThemeManager.fontDetailColor
                }

                Column {
                    x: 132
                    y: 14
                    width: Math.min(130, cell.width - 142)
                    spacing: 8

                    Text {
                        objectName: "artOrgName"
                        width: parent.width
                        text: cell.itemTitle
                        color: QUROThemeManager.fontColor
                        font.pixelSize: 16
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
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

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    activeFocusOnTab: true
                    Accessible.role: Accessible.ListItem
                    Accessible.name: cell.itemTitle
                    Accessible.onPressAction: root.viewModel.openOrganisation(cell.index)
                    onClicked: root.viewModel.openOrganisation(cell.index)
                }
            }
        }
    }
}
