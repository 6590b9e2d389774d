import QtQuick
import Zurma.Shell

// The corner badge of a video card; hidden when the label is empty.
Rectangle {
    id: badge
    property string label
    property var colors: []
    readonly property color first: colors.length > 0 ? colors[0] : "#E4B659"
    readonly property color last: colors.length > 1 ? colors[1] : first

    // White on dark badges, the theme's text colour on light ones (most
    // badge colours are too light for white text).
    function luminance(c) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }

    visible: label.length > 0
    width: text.implicitWidth + 8
    height: 16
    radius: 3
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: badge.first }
        GradientStop { position: 1; color: badge.last }
    }
    Text {
        id: text
        anchors.centerIn: parent
        text: badge.label
        color: Math.max(badge.luminance(badge.first), badge.luminance(badge.last)) < 0.18
               ? "white" : QUROThemeManager.fontColor
        font.pixelSize: 10
    }
}
