import QtQuick

// The corner badge of a video card; hidden when the label is empty.
Rectangle {
    id: badge
    property string label
    property var colors: []

    visible: label.length > 0
    width: text.implicitWidth + 8
    height: 16
    radius: 3
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: badge.colors.length > 0 ? badge.colors[0] : "#E4B659" }
        GradientStop { position: 1; color: badge.colors.length > 1 ? badge.colors[1] : (badge.colors.length > 0 ? badge.colors[0] : "#E4B659") }
    }
    Text {
        id: text
        anchors.centerIn: parent
        text: badge.label
        color: "white"
        font.pixelSize: 10
    }
}
