import QtQuick
import Zurma.UISection

// A strip of picture buttons opening knowledge sub-pages.
Item {
    id: root
    objectName: "QUROTextGridWidget"

    property QUROTextGridWidgetViewModel viewModel

    implicitHeight: 22 + 50

    ListView {
        objectName: "textGridList"
        x: 15
        y: 22
        width: parent.width - 15
        height: 50
        clip: true
        model: root.viewModel ? root.viewModel.items : []

        delegate: Item {
            id: entry
            objectName: "textGridEntry"
            required property int index
            required property var modelData
            width: ListView.view.width
            height: 50

            QURONetworkImage {
                anchors.centerIn: parent
                height: parent.height
                width: Math.min(parent.width, height * 4)
                source: entry.modelData.imageUrl
                placeholder: "banner"
                fillMode: Image.PreserveAspectFit
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.viewModel.openKnowledgePage(entry.index)
            }
        }
    }
}
