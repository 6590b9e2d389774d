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

    LoadStateView {
        objectName: "homePageLoadingText"
        anchors.fill: parent
        loadState: viewModel.loadState
        loadingText: "数据加载中..."
    }

    // Sections that fill the first screen are built at once; those below it
    // follow one per tick, so the first screen draws (and its pictures load)
    // without waiting for the whole page.
    QtObject {
        id: placement

        property real builtHeight: 0
        property var waiting: []

        function place(slot) {
            if (builtHeight < Math.max(list.height, 1)) {
                slot.load()
                builtHeight += slot.height
            } else {
                waiting.push(slot)
                laterTimer.start()
            }
        }
        function forget(slot) {
            const at = waiting.indexOf(slot)
            if (at >= 0)
                waiting.splice(at, 1)
            if (waiting.length === 0)
                builtHeight = 0
        }
        function loadNext() {
            const slot = waiting.shift()
            if (slot)
                slot.load()
            if (waiting.length === 0)
                laterTimer.stop()
        }
    }

    Timer {
        id: laterTimer
        interval: 16
        repeat: true
        onTriggered: placement.loadNext()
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

                    function load() {
                        if (kind !== "empty")
                            first.setSource(component, { viewModel: sectionViewModel })
                        if (kind === "adRow")
                            second.setSource(component2, { viewModel: sectionViewModel2 })
                    }

                    objectName: "homeSection_" + index
                    width: column.width
                    height: kind === "empty" ? 0 : (kind === "adRow" ? Math.max(first.height, second.height) : first.height)
                    Component.onCompleted: placement.place(slot)
                    Component.onDestruction: placement.forget(slot)

                    Loader {
                        id: first
                        width: slot.kind === "adRow" ? slot.width / 2 : slot.width
                    }

                    Loader {
                        id: second
                        x: slot.width / 2
                        width: slot.width / 2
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
