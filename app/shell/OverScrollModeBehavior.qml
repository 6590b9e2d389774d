import QtQuick

// Scroll behaviour around the label-filter list: no overscroll bounce.
QtObject {
    property Flickable target

    onTargetChanged: {
        if (target) {
            target.boundsBehavior = Flickable.StopAtBounds
            target.boundsMovement = Flickable.StopAtBounds
        }
    }
}
