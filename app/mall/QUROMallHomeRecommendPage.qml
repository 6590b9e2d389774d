import QtQuick
import QtQuick.Window
import Zurma.Shell
import Zurma.Mall

// The mall's first page: banner, promotion row, then the remaining goods.
Item {
    id: root
    objectName: "QUROMallHomeRecommendPage"

    property QUROMallHomeRecommendViewModel viewModel
    readonly property real windowWidth: Window.width > 0 ? Window.width : width + 120
    readonly property int windowColumns: Math.max(1, Math.ceil((windowWidth - 140) / 170))
    readonly property real cellWidth: (windowWidth - 140 - 10 * (windowColumns - 1)) / windowColumns

    // Products beside the promotions: as many as fit the window less the
    // member entry and the panel (and the tab column on the desktop).
    function adaptGrids() {
        if (viewModel)
            viewModel.updateAdaptationGridView(windowWidth - 462 - (PlatformInfo.isDeskTop ? 120 : 0))
    }
    onWindowWidthChanged: adaptGrids()
    Connections {
        target: root.viewModel
        function onGoodsChanged() { root.adaptGrids() }
    }

    LoadStateView {
        objectName: "mallRecommendStatus"
        anchors.fill: parent
        loadState: root.viewModel ? root.viewModel.loadState : null
        loadingText: "数据加载中.."
        textColor: QUROThemeManager.fontSecondaryColor
        fontSize: 16
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: root.viewModel !== null && root.viewModel.loadState.status === LoadState.Loaded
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

            MallPromotionRow {
                width: parent.width
                viewModel: root.viewModel
                cellWidth: root.cellWidth
            }

            Loader {
                width: parent.width
                active: root.viewModel !== null && root.viewModel.restGoodsViewModel !== null
                sourceComponent: QUROMallHomeGridviewWidget { goods: root.viewModel.restGoodsViewModel }
            }
        }
    }
}
