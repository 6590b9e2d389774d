import QtQuick
import Zurma.Shell
import Zurma.Art

// The filter panel: a 150-wide left column of entries and, to its right,
// the chip groups on display.
Rectangle {
    id: root
    objectName: "QUROArtTrainingAllSelectedPage"

    property QUROArtTraningAllSelectedViewModel viewModel

    color: "#2b2a30"

    LoadStateView {
        objectName: "artPanelLoading"
        anchors.fill: parent
        loadState: root.viewModel ? root.viewModel.loadState : null
        loadingText: "加载数据中~"
        contentShown: root.viewModel !== null && root.viewModel.entries.count > 0
    }

    ListView {
        id: left
        objectName: "artPanelLeft"
        width: 150
        height: parent.height
        clip: true
        visible: root.viewModel !== null && root.viewModel.entries.count > 0
        model: root.viewModel ? root.viewModel.entries : null

        delegate: Item {
            id: entry
            objectName: "artPanelEntry"
            required property int index
            required property string title
            required property bool selected
            width: 150
            height: 70

            Text {
                id: entryText
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                text: entry.title
                color: entry.selected ? "#ffd100" : "white"
                font.pixelSize: 18
                font.bold: entry.selected
                elide: Text.ElideRight
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: entryText.bottom
                anchors.topMargin: 4
                width: 50
                height: 1
                color: "#ffd100"
                visible: entry.selected
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.viewModel.clickSelected(entry.index)
            }
        }
    }

    Flickable {
        objectName: "artPanelRight"
        x: 150
        width: parent.width - 150
        height: parent.height
        visible: left.visible
        contentHeight: groups.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: groups
            width: parent.width

            Repeater {
                model: root.viewModel ? root.viewModel.rigth.groups : []

                delegate: QUROArtCategoryWidget {
                    required property QtObject modelData
                    width: groups.width
                    viewModel: modelData
                }
            }
        }
    }
}
