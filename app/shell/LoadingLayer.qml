import QtQuick
import QtQuick.Controls
import Zurma.Core

// Global loading spinner and toast, drawn above every page.
Item {
    id: layer

    BusyIndicator {
        objectName: "loadingSpinner"
        anchors.centerIn: parent
        running: LoadingOverlay.loading
        visible: running
    }

    Rectangle {
        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height / 5
        visible: LoadingOverlay.toastVisible
        radius: 6
        color: "#cc000000"
        width: toastText.implicitWidth + 32
        height: toastText.implicitHeight + 16

        Text {
            id: toastText
            objectName: "toastText"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 15
            text: LoadingOverlay.toastText
        }
    }
}
