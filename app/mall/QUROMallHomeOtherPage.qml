import QtQuick
import Zurma.Shell
import Zurma.UISection
import Zurma.Mall

// A category page: banner, sub-category icons and goods, scrolling together.
Item {
    id: root
    objectName: "QUROMallHomeOtherPage"

    property QUROMallHomeOtherViewModel viewModel

    LoadStateView {
        objectName: "mallCategoryStatus"
        anchors.fill: parent
        loadState: root.viewModel ? root.viewModel.loadState : null
        loadingText: root.viewModel && root.viewModel.categoryViewModel ? "" : "加载中~"
        textColor: QUROThemeManager.fontSecondaryColor
        fontSize: 16
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.height + 20
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: flick.width

            Loader {
                width: parent.width
                active: root.viewModel !== null && root.viewModel.bannerViewModel !== null
                sourceComponent: QUROMallBannerWidget { viewModel: root.viewModel.bannerViewModel }
            }

            Loader {
                width: parent.width
                active: root.viewModel !== null && root.viewModel.categoryViewModel !== null
                        && root.viewModel.categoryViewModel.itemCount > 0
                sourceComponent: QUROGlobalSectionTemplateMallActivityArea {
                    viewModel: root.viewModel.categoryViewModel
                }
            }

            Item { width: 1; height: 15 }

            Loader {
                width: parent.width
                active: root.viewModel !== null && root.viewModel.goodsViewModel !== null
                sourceComponent: QUROMallHomeGridviewWidget { goods: root.viewModel.goodsViewModel }
            }
        }
    }
}
