import QtQuick
import Zurma.Shell
import Zurma.FilterPage

// The label rows of the filter page; sub-label rows show while their label
// is expanded and scroll sideways.
Column {
    id: area

    property VideoLabelViewModel viewModel

    topPadding: 6
    bottomPadding: 6

    Item {
        width: 1
        height: 10
        visible: !area.viewModel.hasGroups
    }

    Repeater {
        model: area.viewModel.labelRows
        delegate: Flickable {
            id: rowView
            required property int index
            required property var labels
            required property bool shown
            required property bool subRow
            objectName: "labelRow"
            width: area.width
            height: shown ? 40 : 0
            visible: shown
            clip: true
            contentWidth: labelRow.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            interactive: contentWidth > width
            boundsBehavior: Flickable.StopAtBounds

            Row {
                id: labelRow
                height: parent.height
                leftPadding: rowView.subRow ? 36 : 16
                rightPadding: 16
                spacing: 24
                Repeater {
                    model: rowView.labels
                    delegate: Text {
                        required property int index
                        required property var modelData
                        objectName: "label_" + modelData.name
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.name
                        color: modelData.selected ? "#46b2e8" : QUROThemeManager.fontColor
                        font.pixelSize: 15
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -6
                            enabled: parent.modelData.clickable
                            cursorShape: Qt.PointingHandCursor
                            onClicked: area.viewModel.clickLabel(rowView.index, parent.index)
                        }
                    }
                }
            }
        }
    }
}
