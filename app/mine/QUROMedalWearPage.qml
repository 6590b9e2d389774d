import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Mine

// Choosing the earned medal to wear.
Rectangle {
    id: page
    objectName: "QUROMedalWearPage"

    property var pageArguments
    property QUROMedalViewModel viewModel: QUROMedalViewModel { pageName: "QUROMedalWearPage" }

    function goBack() {
        viewModel.leaveWearPage()
        page.Navigation.back()
    }

    Component.onCompleted: {
        const medals = pageArguments && pageArguments.medals
        viewModel.setEarnedMedals(Array.isArray(medals) ? medals : [])
    }
    Keys.onBackPressed: goBack()

    color: "#20A8F0"

    CoinsTopBar {
        id: topBar
        width: parent.width
        color: "#23ACF5"
        title: "达人徽章"
        titleSize: 18
        onBack: page.goBack()
    }

    Flickable {
        id: flick
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Image {
            width: flick.width
            height: width * 0.4
            source: "assets/images/fl_ic_medal_bg.svg"
            sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))
            fillMode: Image.Stretch
        }

        Column {
            id: body
            width: flick.width

            MedalUserBlock { width: parent.width }

            Rectangle {
                x: 12
                width: parent.width - 24
                height: wearGrid.height + 12
                color: "white"
                border.color: "#85D4FF"
                border.width: 2
                radius: 10

                MedalGrid {
                    id: wearGrid
                    objectName: "medalGrid"
                    x: 23
                    y: 12
                    width: parent.width - 46
                    height: implicitHeight
                    viewModel: page.viewModel
                    list: QUROMedalViewModel.Earned
                    medals: page.viewModel.earnedMedals
                }
            }
            Item { width: 1; height: 27 }
        }
    }
}
