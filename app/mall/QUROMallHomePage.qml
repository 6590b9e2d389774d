import QtQuick
import QtQuick.Layouts
import Zurma.Shell
import Zurma.Mall

// The mall tab: search and cart, the category tabs, and one page per tab,
// only the current one visible; pages keep their state once built.
Rectangle {
    id: root
    objectName: "QUROMallHomePage"

    property QUROMallHomeViewModel viewModel: QUROMallHomeViewModel {}
    property var pageArguments

    color: QUROThemeManager.backgroundColor

    LoadStateView {
        objectName: "mallHomeStatus"
        anchors.fill: parent
        loadState: root.viewModel.loadState
        loadingText: "加载中~"
        emptyText: "商城暂无商品分类"
        textColor: QUROThemeManager.fontSecondaryColor
        fontSize: 16
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: root.viewModel.tabs.count > 0

        Item { Layout.preferredHeight: 30 }

        MallSearchRow {
            Layout.fillWidth: true
        }

        MallTabBar {
            Layout.fillWidth: true
            Layout.topMargin: 10
            tabs: root.viewModel.tabs
            onTabClicked: position => root.viewModel.clickTab(position)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Repeater {
                model: root.viewModel.pages

                delegate: Loader {
                    id: page
                    required property int index
                    required property string kind
                    required property var viewModel

                    objectName: "mallPage_" + index
                    anchors.fill: parent
                    visible: index === root.viewModel.currentIndex
                    sourceComponent: kind === "Recommend" ? recommendPage
                                   : kind === "Category" ? categoryPage : placeholderPage

                    Component {
                        id: recommendPage
                        QUROMallHomeRecommendPage { viewModel: page.viewModel }
                    }
                    Component {
                        id: categoryPage
                        QUROMallHomeOtherPage { viewModel: page.viewModel }
                    }
                    Component {
                        id: placeholderPage
                        Item {
                            Text {
                                anchors.centerIn: parent
                                text: "加载中~"
                                color: QUROThemeManager.fontColor
                                font.pixelSize: 16
                            }
                        }
                    }
                }
            }
        }
    }
}
