import QtQuick
import Qt5Compat.GraphicalEffects

// A layer effect that rounds its item's corners by the item's `radius`.
// Loaded by address only where the GPU draws it, so the effects module is
// not loaded at start.
OpacityMask {
    id: mask

    readonly property real radius: source && source.sourceItem ? source.sourceItem.radius : 0

    maskSource: Rectangle {
        width: mask.width
        height: mask.height
        radius: mask.radius
    }
}
