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

    // While a dialog is open, assistive technology reaches only the dialog.
    ModalScope {
        anchors.fill: parent
        covered: overlay.modalOpen
        Accessible.role: Accessible.Pane

        NavigatorStack {
            id: pages
            objectName: "rootPages"
            anchors.fill: parent
            navigator: rootNavigator
            initialItem: QUROHomePage {}
        }
    }

    OverlayLayer {
        id: overlay
        anchors.fill: parent
        backdropSource: pages
    }

    KeyboardFocusRing {}
}
