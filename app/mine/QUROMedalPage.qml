import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Core
import Zurma.Mine

// The medal wall with its three tabs and the way to the wear page.
Rectangle {
    id: page
    objectName: "QUROMedalPage"

    property var pageArguments
    property QUROMedalViewModel viewModel: QUROMedalViewModel { pageName: "QUROMedalPage" }
    readonly property var lists: [viewModel.allMedals, viewModel.earnedMedals, viewModel.otherMedals]

    Component.onCompleted: viewModel.initData()

    color: "#20A8F0"

    CoinsTopBar {
        id: topBar
        width: parent.width
        color: "#23ACF5"
        title: "达人徽章"
        titleSize: 18
        onBack: page.Navigation.back()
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
                height: cardColumn.implicitHeight + 12
                color: "white"
                border.color: "#85D4FF"
                border.width: 2
                radius: 10

                Column {
                    id: cardColumn
                    x: 23
                    y: 12
                    width: parent.width - 46
                    spacing: 14

                    Row {
                        Repeater {
                            model: page.viewModel.tabs
                            delegate: Item {
                                required property int index
                                required property string modelData
                                readonly property bool current: index === page.viewModel.currentIndex
                                objectName: "medalTab_" + modelData
                                width: tabLabel.implicitWidth + 32
                                height: 33
                                Text {
                                    id: tabLabel
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    height: 25
                                    verticalAlignment: Text.AlignVCenter
                                    text: modelData
                                    color: current ? "#333333" : "#5B5B5B"
                                    font.pixelSize: current ? 18 : 14
                                }
                                Rectangle {
                                    visible: current
                                    x: 16
                                    y: 25
                                    width: parent.width - 32
                                    height: 6
                                    radius: 3
                                    color: "#68EBFF"
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: page.viewModel.onTabClick(index)
                                }
                            }
                        }
                    }

                    MedalGrid {
                        objectName: "medalGrid"
                        width: parent.width
                        height: implicitHeight
                        viewModel: page.viewModel
                        list: page.viewModel.currentIndex
                        medals: page.lists[page.viewModel.currentIndex]
                    }
                }
            }

            Item {
                width: parent.width
                height: 66 + 25
                Image {
                    objectName: "wearMedalButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    width: 236
                    height: 66
                    source: "assets/images/fl_ic_wear_medal.svg"
                    sourceSize: Qt.size(472, 132)
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (page.viewModel.earnedMedals.count === 0) {
                                LoadingOverlay.showToast("还没有获得徽章噢")
                                return
                            }
                            page.Navigation.open("medalWear", { medals: page.viewModel.earnedArguments() })
                        }
                    }
                }
            }
        }
    }
}
