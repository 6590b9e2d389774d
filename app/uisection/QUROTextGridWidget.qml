import QtQuick
import Zurma.UISection

// A strip of picture buttons opening knowledge sub-pages.
Item {
    id: root
    objectName: "QUROTextGridWidget"

    property QUROTextGridWidgetViewModel viewModel

    implicitHeight: 22 + 50

    HorizontalRow {
        objectName: "textGridList"
        x: 15
        y: 22
        width: parent.width - 15
        height: 50
        spacing: 10
        model: root.viewModel ? root.viewModel.items : []

        delegate: Item {
            id: entry
            objectName: "textGridEntry"
            required property int index
            required property string imageUrl
            // Strip pictures are three times as wide as high.
            width: height * 3
            height: 50

            NetworkImage {
                anchors.fill: parent
                source: entry.imageUrl
                placeholder: "banner"
                fillMode: Image.PreserveAspectFit
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.viewModel.openKnowledgePage(entry.index)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "知识卡片 " + (entry.index + 1)
                Accessible.onPressAction: root.viewModel.openKnowledgePage(entry.index)
            }
        }
    }
}
