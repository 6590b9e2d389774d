import QtQuick
import Zurma.Core
import Zurma.Shell
import Zurma.Home

// The root application: the root navigator over the whole window with the
// home page as home screen, and the loading layer above everything.
Item {
    id: app

    Navigator {
        id: rootNavigator
        objectName: "rootNavigator"
    }

    Component.onCompleted: QUROMethodChannel.rootNavigator = rootNavigator

    NavigatorStack {
        anchors.fill: parent
        navigator: rootNavigator
        initialItem: QUROHomePage {}
    }

    LoadingLayer {
        anchors.fill: parent
    }
}
