import QtQuick
import Zurma.Player
import Zurma.Shell

// The touch player shell: the controller handed down, the controls'
// notifier, and the full-screen route.
Item {
    id: tarvo
    required property TarvoController controller
    property Navigator navigator: QUROMethodChannel.rootNavigator
    readonly property alias shellState: shellState
    readonly property alias watch: body.watch
    signal backRequested()

    TarvoState {
        id: shellState
        objectName: "tarvoState"
        controller: tarvo.controller
        navigator: tarvo.navigator
        content: body
        inlineHost: provider
    }

    TarvoControllerProvider {
        id: provider
        anchors.fill: parent
        controller: tarvo.controller

        PlayerWithControls {
            id: body
            objectName: "playerWithControls"
            anchors.fill: parent
            controller: provider.controller
            notifier: shellState.notifier
            fullScreen: shellState.isFullScreen
            onBackRequested: tarvo.backRequested()
        }
    }
}
