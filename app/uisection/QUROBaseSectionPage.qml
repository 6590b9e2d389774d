import QtQuick
import Zurma.Shell
import Zurma.UISection

// A page of sections driven by a page view model: one template per section
// view model, chosen by the center machine, then a 100-high end block.
Rectangle {
    id: root

    property QUROBaseViewModel viewModel

    color: QUROThemeManager.backgroundColor
    Component.onCompleted: if (viewModel) viewModel.excuteInit({})

    LoadStateView {
        objectName: "sectionPageEmptyText"
        anchors.fill: parent
        loadState: root.viewModel ? root.viewModel.loadState : null
        loadingText: "没有数据"
        emptyText: "没有数据"
        contentShown: root.viewModel !== null && root.viewModel.items.length > 0
    }

    Flickable {
        objectName: "sectionPageList"
        anchors.fill: parent
        visible: root.viewModel !== null && root.viewModel.items.length > 0
                 && root.viewModel.loadState.status !== LoadState.Failed
        contentHeight: column.height
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            width: parent.width

            Repeater {
                model: root.viewModel ? root.viewModel.items : []
                delegate: Loader {
                    required property var modelData
                    width: column.width
                    Component.onCompleted: {
                        const url = QUROSectionCenterMachine.componentFor(modelData)
                        if (url.toString().length > 0)
                            setSource(url, { viewModel: modelData })
                    }
                }
            }

            Item {
                objectName: "sectionPageEnd"
                width: parent.width
                height: 100
            }
        }
    }
}
