import QtQuick

// A row of cards side by side that scrolls across. Every horizontal list of
// the section templates is one of these: dragging and the horizontal wheel
// move the row, a vertical wheel is left to the page around it.
ListView {
    objectName: "horizontalRow"
    orientation: ListView.Horizontal
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
}
