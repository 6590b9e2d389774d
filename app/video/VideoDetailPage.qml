import QtQuick
import QtQuick.Controls
import Zurma.Player
import Zurma.Shell
import Zurma.Video

// The page on which an episode or a lesson is watched.
Rectangle {
    id: page
    property var pageArguments: ({})
    readonly property bool landscape: width > height
    readonly property bool fullScreen: vm.desktopInfo.isFullScreen
    // The navigator that pushed the page; the root one when it is not on a stack.
    readonly property var navigator: StackView.view && StackView.view.navigator
                                     ? StackView.view.navigator : QUROMethodChannel.rootNavigator

    color: fullScreen ? "black" : QUROThemeManager.backgroundColor

    VideoDetailVM { id: vm; objectName: "videoDetailVM" }
    // Desktop: where the programme was left, before the player starts.
    WatchResume { id: watchResume; objectName: "watchResume"; viewModel: vm }

    Component.onCompleted: Qt.callLater(() => vm.open(page.pageArguments || {}))

    function goBack() {
        if (page.navigator && page.navigator.depth > 1)
            page.navigator.pop()
    }

    Component {
        id: playerArea
        Rectangle {
            color: "black"
            // The desktop player, or the touch shell in the touch form factor.
            Loader {
                anchors.fill: parent
                active: vm.canPlay && !watchResume.pending
                sourceComponent: FormFactor.isDesktopApp ? desktopPlayer : touchPlayer
                Component {
                    id: desktopPlayer
                    ZurmaTVControllerWindowsAndLinuxWidget {
                        url: vm.playUrl
                        viewModel: vm
                        resume: watchResume
                        Component.onCompleted: console.log("-----info.url! = " + vm.playUrl)
                    }
                }
                Component {
                    id: touchPlayer
                    QUROAPPVideoPlayerWidget {
                        url: vm.playUrl
                        playSerial: vm.playSerial
                        viewModel: vm
                        navigator: page.navigator
                        onBackRequested: page.goBack()
                    }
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
            }
            // A play address that did not come, with "重新加载".
            LoadStateView {
                anchors.fill: parent
                loadState: vm.loadState
                contentShown: true
                fontSize: 16
            }
        }
    }

    // While the payment dialog is open, assistive technology reaches only it.
    ModalScope {
        anchors.fill: parent
        covered: vm.payment.visible
        Accessible.role: Accessible.Pane

        // Landscape: left frame (player and information) and right frame.
        Row {
            anchors.fill: parent
            visible: page.landscape

            Item {
                id: leftFrame
                objectName: "leftFrame"
                width: page.fullScreen ? parent.width : parent.width * 0.6
                height: parent.height
                Item {
                    anchors.fill: parent
                    visible: vm.hasVideo
                    // 16:9 at the frame's width; on a very wide window it keeps
                    // 16:9 and leaves the information area at least 35 %.
                    // Full screen: the largest 16:9 box, centred.
                    Loader {
                        id: landscapePlayer
                        objectName: "playerBox"
                        readonly property real maxHeight: page.fullScreen ? parent.height : parent.height * 0.65
                        height: Math.min(parent.width * 9 / 16, maxHeight)
                        width: height * 16 / 9
                        x: page.fullScreen ? (parent.width - width) / 2 : 0
                        y: page.fullScreen ? (parent.height - height) / 2 : 0
                        active: page.landscape
                        sourceComponent: playerArea
                    }
                    VideoInfoPanel {
                        objectName: "informationArea"
                        visible: !page.fullScreen
                        width: parent.width
                        y: landscapePlayer.height
                        height: parent.height - landscapePlayer.height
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
                objectName: "portraitPlayerBox"
                width: parent.width
                height: width * 9 / 16
                active: !page.landscape
                sourceComponent: playerArea
            }
            VideoInfoPanel {
                objectName: "portraitInformationArea"
                width: parent.width
                height: parent.height - width * 9 / 16
                portrait: true
                vm: vm
            }
        }

        // A detail that did not come, with "重新加载".
        Item {
            anchors.fill: parent
            visible: !vm.hasVideo
            LoadStateView {
                objectName: "detailLoadState"
                anchors.fill: parent
                loadState: vm.loadState
                loadingText: ""
                textColor: QUROThemeManager.fontColor
            }
        }

        // Always there, whatever loaded or failed: white over the player (and
        // the dark full-screen page), the theme's text colour on the bare page.
        BackArrow {
            objectName: "backArrow"
            x: Qt.platform.os === "osx" ? 10 : 0
            y: Qt.platform.os === "osx" ? 30 : 0
            color: vm.hasVideo || page.fullScreen ? "white" : QUROThemeManager.fontColor
            // The touch shell draws its own back arrow over the picture.
            visible: FormFactor.isDesktopApp || !(vm.hasVideo && vm.canPlay)
            onClicked: page.goBack()
        }
    }

    PaymentDialog {
        objectName: "paymentDialog"
        anchors.fill: parent
        payment: vm.payment
    }
}
