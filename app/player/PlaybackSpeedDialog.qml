import QtQuick
import QtQuick.Controls
import Zurma.Shell

// The bottom sheet with the speeds; closes with the chosen one, or with
// nothing when dismissed.
Popup {
    id: sheet
    property var speeds: []
    property real currentSpeed: 1.0
    signal chosen(var speed)

    property var result: undefined
    modal: true
    focus: true
    dim: true
    padding: 0
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 0
    height: list.implicitHeight + 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Accessible.name: "播放速度"
    // The page behind is out of a screen reader's reach while it is open.
    onVisibleChanged: OverlayCenter.pageDialogOpen = visible
    onAboutToShow: result = undefined
    onClosed: chosen(result)

    background: Rectangle { color: "white"; radius: 8 }

    Column {
        id: list
        objectName: "speedList"
        y: 8
        width: parent.width
        Repeater {
            model: sheet.speeds
            Rectangle {
                required property var modelData
                readonly property bool selected: modelData === sheet.currentSpeed
                readonly property string label: modelData === Math.floor(modelData) ? modelData.toFixed(1) : String(modelData)
                objectName: "speedRow"
                width: list.width
                height: 44
                color: rowArea.pressed ? "#EEEEEE" : "white"
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    spacing: 16
                    Item {
                        width: 20; height: 20
                        TarvoIcon { anchors.fill: parent; kind: "check"; color: "#00C1DE"; visible: selected }
                    }
                    Text {
                        objectName: "speedText"
                        text: modelData === Math.floor(modelData) ? modelData.toFixed(1) : String(modelData)
                        font.pixelSize: 15
                        font.bold: selected
                        color: "#222222"
                    }
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: label + "倍"
                    Accessible.checkable: true
                    Accessible.checked: selected
                    Accessible.onPressAction: choose()
                    onClicked: choose()
                    function choose() {
                        sheet.result = modelData
                        sheet.close()
                    }
                }
            }
        }
    }
}
