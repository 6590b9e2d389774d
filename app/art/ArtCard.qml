import QtQuick
import Zurma.Shell
import Zurma.Art

// A card of the art pages: margin 10, padding 20, a column of its children.
Item {
    id: root

    property alias color: background.color
    property real bottomPadding: 20
    default property alias content: column.data

    width: parent ? parent.width : 0
    height: visible ? column.implicitHeight + 20 + root.bottomPadding + 20 : 0

    Rectangle {
        id: background
        x: 10
        y: 10
        width: parent.width - 20
        height: parent.height - 20
        radius: 10
        color: QUROThemeManager.cardBackgroundColor
    }

    Column {
        id: column
        x: 30
        y: 30
        width: parent.width - 60
        spacing: 12
    }
}
