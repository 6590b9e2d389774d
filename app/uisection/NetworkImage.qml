import QtQuick
import Zurma.Shell

// A network picture, decoded off the GUI thread at its drawn size, with a
// placeholder while it loads and when it fails.
Item {
    id: root

    property string source
    // "default" or "banner"
    property string placeholder: "default"
    property real radius: 0
    property int fillMode: Image.Stretch
    readonly property bool ready: picture.status === Image.Ready

    Image {
        anchors.fill: parent
        visible: !root.ready
        source: root.placeholder === "banner" ? "assets/images/defaultBannerImage.svg"
                                              : "assets/images/defaultImage.svg"
        sourceSize: Qt.size(Math.max(1, root.width), Math.max(1, root.height))
        fillMode: Image.Stretch
    }

    Image {
        id: picture
        objectName: "networkPicture"
        anchors.fill: parent
        source: root.source
        asynchronous: true
        cache: true
        fillMode: root.fillMode
        sourceSize: root.fillMode === Image.PreserveAspectCrop ? Qt.size(Math.ceil(root.width), 0)
                                                               : Qt.size(Math.ceil(root.width), Math.ceil(root.height))
    }

    // Rounded corners where the GPU draws; the software backend has no effects.
    layer.enabled: root.radius > 0 && PlatformInfo.gpuEffects
    layer.effect: layer.enabled ? Qt.createComponent("RoundedMask.qml") : null
}
