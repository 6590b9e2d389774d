import QtQuick
import QtQuick.Window
import Zurma.NativePlayer

// The native player window: top bar, the player at the left, the side list
// to the right; in full screen only the player.
Window {
    id: win
    required property VideoPlayController controller
    property bool sideListHidden: false
    readonly property bool playerOnly: controller.fullScreen || sideListHidden

    width: 900
    height: 520
    minimumWidth: 760
    minimumHeight: 400
    title: controller.playViewItem.title.length > 0 ? controller.playViewItem.title : "祖尔玛TV"
    color: "#1E1E24"

    QURODesktopPlayTopbarView {
        id: topBar
        objectName: "topBar"
        visible: !win.controller.fullScreen
        width: win.width
        height: 44
        title: win.controller.playViewItem.title
        onHomeClicked: win.close()
        onMoreClicked: win.sideListHidden = !win.sideListHidden
    }
    QURODDesktopPlayerView {
        objectName: "playerView"
        controller: win.controller
        y: win.controller.fullScreen ? 0 : topBar.height
        width: win.playerOnly ? win.width : 500
        height: win.height - y
    }
    QURODesktopPlayDetailVC {
        objectName: "sideList"
        controller: win.controller
        visible: !win.playerOnly
        x: 500
        y: topBar.height
        width: win.width - 500
        height: win.height - topBar.height
    }
    PaySheet {
        objectName: "paySheet"
        anchors.fill: parent
        visible: win.controller.vipFlow.sheetVisible
        onPaid: win.controller.vipFlow.confirmPaid()
        onCancelled: win.controller.vipFlow.cancel()
    }
}
