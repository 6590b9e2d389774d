import QtQuick
import QtQuick.Controls

// Input of the sign-in pages: 40 high, rounded, dark.
TextField {
    implicitHeight: 40
    color: "white"
    placeholderTextColor: "#999999"
    Accessible.name: placeholderText
    font.pixelSize: 14
    leftPadding: 14
    background: Rectangle {
        radius: 15
        color: "#222222"
        border.color: "#444444"
    }
}
