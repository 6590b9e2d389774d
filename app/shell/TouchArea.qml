import QtQuick

// A mouse area over its parent whose hit area is at least 44 x 44 logical
// pixels, the size a finger needs; it grows past small parents without
// moving the layout around them.
MouseArea {
    readonly property real minimumSize: 44

    anchors.fill: parent
    anchors.leftMargin: -Math.max(0, (minimumSize - parent.width) / 2)
    anchors.rightMargin: -Math.max(0, (minimumSize - parent.width) / 2)
    anchors.topMargin: -Math.max(0, (minimumSize - parent.height) / 2)
    anchors.bottomMargin: -Math.max(0, (minimumSize - parent.height) / 2)
}
