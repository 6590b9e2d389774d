import QtQuick
import Zurma.NativePlayer

// A floating menu above a control: one entry per row of `menu`, the current
// one highlighted. Choosing an entry closes it.
Rectangle {
    id: floating
    property FloatingMenuModel menu
    signal chosen(int row)

    width: 84
    height: entries.implicitHeight + 8
    radius: 4
    color: "#E6202026"

    Column {
        id: entries
        anchors.centerIn: parent
        Repeater {
            model: floating.menu
            delegate: Rectangle {
                required property int index
                required property string title
                required property bool current
                objectName: "menuEntry_" + title
                width: 76
                height: 28
                radius: 3
                color: mouse.containsMouse ? "#33FFFFFF" : "transparent"
                Text {
                    anchors.centerIn: parent
                    text: parent.title
                    color: parent.current ? "#FF920F" : "white"
                    font.pixelSize: 13
                    font.bold: parent.current
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: floating.chosen(parent.index)
                }
            }
        }
    }
}
