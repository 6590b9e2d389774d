import QtQuick
import Qt5Compat.GraphicalEffects

// Full-window dimming layer behind pop-ups: blurs `source` (sigma 3), lays
// black at 54 % on top, all at 70 % opacity; a tap anywhere calls tapped().
Item {
    id: blurLayer

    property Item source
    signal tapped()

    anchors.fill: parent
    opacity: 0.7

    GaussianBlur {
        anchors.fill: parent
        visible: blurLayer.source !== null
        source: ShaderEffectSource {
            sourceItem: blurLayer.source
            live: false
        }
        deviation: 3
        radius: 9
        samples: 19
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    MouseArea {
        anchors.fill: parent
        onClicked: blurLayer.tapped()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "关闭（点击背景）"
        Accessible.onPressAction: blurLayer.tapped()
    }
}
