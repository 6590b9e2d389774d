import QtQuick
import Zurma.Shell
import Zurma.Home

// The page of one service tab: its sections in one vertical list, paired
// advertisements side by side, a 100-high block at the end.
Rectangle {
    id: root

    property string blockIndex
    property string tabTitle
    property var pageArguments

    color: QUROThemeManager.cardBackgroundColor

    HomeViewModel {
        id: viewModel
        blockIndex: root.blockIndex
    }

    Text {
        objectName: "homePageLoadingText"
        anchors.centerIn: parent
        visible: !viewModel.loaded
        text: "数据加载中..."
        color: "white"
        font.pixelSize: 18
    }

    Flickable {
        id: list
        objectName: "homePageList"
        anchors.fill: parent
        visible: viewModel.loaded
        contentHeight: column.height
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: column
            width: list.width

            Repeater {
                objectName: "homeSections"
                model: viewModel.sections

                delegate: Item {
                    id: slot
                    required property int index
                    required property string kind
                    required property url component
                    required property QtObject sectionViewModel
                    required property url component2
                    required property QtObject sectionViewModel2

                    objectName: "homeSection_" + index
                    width: column.width
                    height: kind === "empty" ? 0 : (kind === "adRow" ? Math.max(first.height, second.height) : first.height)

                    Loader {
                        id: first
                        width: slot.kind === "adRow" ? slot.width / 2 : slot.width
                        Component.onCompleted: if (slot.kind !== "empty")
                                                   setSource(slot.component, { viewModel: slot.sectionViewModel })
                    }

                    Loader {
                        id: second
                        x: slot.width / 2
                        width: slot.width / 2
                        Component.onCompleted: if (slot.kind === "adRow")
                                                   setSource(slot.component2, { viewModel: slot.sectionViewModel2 })
                    }
                }
            }

            Item {
                objectName: "homePageEnd"
                width: column.width
                height: 100
            }
        }
    }
}
