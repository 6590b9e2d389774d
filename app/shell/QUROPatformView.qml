import QtQuick
import Zurma.Shell

// Embedded web content of a tab. Desktops have no embedded web view.
Item {
    property string url

    Text {
        anchors.centerIn: parent
        text: PlatformInfo.osName + " is not yet supported by this plugin"
    }
}
