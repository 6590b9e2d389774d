import QtQuick
import Zurma.Media

// The picture of an MpvPlayer, drawn the way the window draws: with OpenGL,
// or by mpv's software renderer on the software backend.
Item {
    id: root

    property MpvPlayer player

    Loader {
        anchors.fill: parent
        sourceComponent: GraphicsInfo.api === GraphicsInfo.Software ? softwareSurface : openGlSurface
    }

    Component {
        id: openGlSurface
        MpvVideoItem { player: root.player }
    }

    Component {
        id: softwareSurface
        MpvSoftwareVideoItem { player: root.player }
    }
}
