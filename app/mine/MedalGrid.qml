import QtQuick
import QtQuick.Window
import Zurma.UISection
import Zurma.Core
import Zurma.Mine

// Medal cells of one list: 6 per row in a landscape window, else 3.
Item {
    id: root

    property QUROMedalViewModel viewModel
    property RecordListBase medals
    property int list: QUROMedalViewModel.All

    readonly property bool landscape: Window.width > Window.height
    readonly property int columns: landscape ? 6 : 3
    readonly property real cellWidth: (width - (columns - 1) * 17) / columns
    readonly property real cellHeight: cellWidth / 0.72

    implicitHeight: medals && medals.count > 0 ? grid.implicitHeight : 120

    Text {
        objectName: "medalEmptyHint"
        anchors.centerIn: parent
        visible: root.medals && root.medals.count === 0
        text: root.viewModel ? root.viewModel.emptyHintText : ""
        color: "#CCCCCC"
        font.pixelSize: 14
    }

    Grid {
        id: grid
        columns: root.columns
        rowSpacing: 11
        columnSpacing: 17
        Repeater {
            model: root.medals
            delegate: Item {
                id: cell
                required property int index
                required property string name
                required property string image
                required property bool selected
                required property bool wearing
                objectName: "medalCell_" + name
                width: root.cellWidth
                height: root.cellHeight

                Item {
                    id: picture
                    width: parent.width
                    height: width
                    NetworkImage {
                        anchors.fill: parent
                        source: cell.image
                        visible: ready
                    }
                    Image {
                        anchors.fill: parent
                        visible: cell.image === "" || !parent.children[0].ready
                        source: "assets/images/defaultImageCircle.svg"
                        sourceSize: Qt.size(200, 200)
                    }
                    Image {
                        objectName: "medalMask"
                        anchors.fill: parent
                        visible: cell.selected
                        source: "assets/images/fl_ic_medal_confirm_mask.svg"
                        sourceSize: Qt.size(200, 200)
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.viewModel.tapMedal(root.list, cell.index)
                    }
                }

                Item {
                    anchors.top: picture.bottom
                    anchors.topMargin: 6
                    width: parent.width
                    height: 31
                    Text {
                        objectName: "medalName"
                        width: parent.width
                        visible: !cell.selected && !cell.wearing
                        text: cell.name
                        color: "#5B5B5B"
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Image {
                        objectName: "medalWearingBadge"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: cell.wearing && !cell.selected
                        width: 50
                        height: 25
                        source: "assets/images/fl_ic_medal_wearing.svg"
                        sourceSize: Qt.size(100, 50)
                    }
                    Image {
                        objectName: "medalConfirm"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: cell.selected
                        width: 81
                        height: 31
                        source: "assets/images/fl_ic_medal_confirm.svg"
                        sourceSize: Qt.size(162, 62)
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.viewModel.wearMedal(root.list, cell.index)
                        }
                    }
                }
            }
        }
    }
}
