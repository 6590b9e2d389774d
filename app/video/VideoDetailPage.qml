import QtQuick
import Zurma.Shell
import Zurma.Video

// The page on which an episode or a lesson is watched.
Rectangle {
    id: page
    property var pageArguments: ({})
    readonly property bool landscape: width > height
    readonly property bool fullScreen: vm.desktopInfo.isFullScreen

    color: QUROThemeManager.backgroundColor

    VideoDetailVM { id: vm; objectName: "videoDetailVM" }

    Component.onCompleted: Qt.callLater(() => vm.open(page.pageArguments || {}))

    Component {
        id: playerArea
        Rectangle {
            color: "black"
            Loader {
                anchors.fill: parent
                active: vm.canPlay
                sourceComponent: ZurmaTVControllerWindowsAndLinuxWidget {
                    url: vm.playUrl
                    viewModel: vm
                    Component.onCompleted: console.log("-----info.url! = " + vm.playUrl)
                }
            }
            Item {
                objectName: "regionLimit"
                anchors.fill: parent
                visible: !vm.playAllowed
                Column {
                    anchors.centerIn: parent
                    spacing: 12
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64; height: 64; radius: 32
                        color: "transparent"
                        border.color: "#888888"
                        border.width: 4
                        Rectangle { anchors.centerIn: parent; width: 56; height: 4; rotation: 45; color: "#888888" }
                    }
                    Text { text: "由于版权限制,当前资源暂时无法观看"; color: "#CCCCCC"; font.pixelSize: 14 }
                }
                BackArrow { objectName: "regionBack" }
            }
        }
    }

    // Landscape: left frame (player and information) and right frame.
    Row {
        anchors.fill: parent
        visible: page.landscape

        Item {
            id: leftFrame
            objectName: "leftFrame"
            width: page.fullScreen ? parent.width : parent.width * 0.6
            height: parent.height
            Column {
                anchors.fill: parent
                visible: vm.hasVideo
                Loader {
                    width: parent.width
                    height: page.fullScreen ? parent.height : parent.height * 0.65
                    active: page.landscape
                    sourceComponent: playerArea
                }
                VideoInfoPanel {
                    objectName: "informationArea"
                    visible: !page.fullScreen
                    width: parent.width
                    height: parent.height * 0.35
                    vm: vm
                }
            }
        }
        VideoRightList {
            objectName: "rightFrame"
            visible: !page.fullScreen
            width: parent.width * 0.4
            height: parent.height
            vm: vm
        }
    }

    // Portrait: the player over a scrolling column.
    Column {
        anchors.fill: parent
        visible: !page.landscape && vm.hasVideo
        Loader {
            width: parent.width
            height: width * 9 / 16
            active: !page.landscape
            sourceComponent: playerArea
        }
        VideoInfoPanel {
            width: parent.width
            height: parent.height - width * 9 / 16
            portrait: true
            vm: vm
        }
    }

    PaymentDialog {
        anchors.fill: parent
        vm: vm
    }
}
