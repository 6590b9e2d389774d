import QtQuick
import Zurma.Shell
import Zurma.Home
import Zurma.Desktop

// The root application: the root navigator over the whole window with the
// home page as home screen, and the window-wide dialogs, spinner and toasts
// above every page.
Item {
    id: app

    Navigator {
        id: rootNavigator
        objectName: "rootNavigator"
    }

    Component.onCompleted: QUROMethodChannel.rootNavigator = rootNavigator

    NavigatorStack {
        id: pages
        objectName: "rootPages"
        anchors.fill: parent
        navigator: rootNavigator
        initialItem: QUROHomePage {}
    }

    OverlayLayer {
        anchors.fill: parent
        backdropSource: pages
    }

    KeyboardFocusRing {}
}
