import QtQuick

// The progress bar's draggable knob.
Rectangle {
    width: 14
    height: 14
    radius: 7
    color: "white"
    border.color: "#FF920F"
    border.width: 2
}
