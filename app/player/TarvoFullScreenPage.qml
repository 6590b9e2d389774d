import QtQuick
import QtQuick.Controls
import Zurma.Player

// The full-screen route: a black page the player moves into while it is shown.
Rectangle {
    id: page
    objectName: "tarvoFullScreenPage"
    property var pageArguments: ({})
    readonly property TarvoState shellState: pageArguments && pageArguments.tarvoState ? pageArguments.tarvoState : null

    color: "black"
    focus: true

    Item {
        id: host
        objectName: "fullScreenHost"
        anchors.fill: parent
    }

    function leave() {
        if (page.shellState && page.shellState.controller)
            page.shellState.controller.exitFullScreen()
    }
    Keys.onEscapePressed: leave()
    Keys.onBackPressed: leave()

    Component.onCompleted: {
        forceActiveFocus()
        if (shellState)
            shellState.adoptFullScreenPage(host)
    }
    StackView.onActivated: forceActiveFocus()
    StackView.onDeactivating: if (shellState) shellState.fullScreenPageClosing()
    Component.onDestruction: if (shellState) shellState.fullScreenPageClosing()
}
