import QtQuick
import QtQuick.Controls
import Zurma.Player
import Zurma.Shell

// The search field of the search page's app bar.
TextField {
    id: field

    width: 300
    // A finger's size in the touch form factor.
    height: FormFactor.touch ? 44 : 30
    placeholderText: "输入搜索内容"
    Accessible.name: "搜索"
    Accessible.searchEdit: true
    placeholderTextColor: QUROThemeManager.fontSecondaryColor
    color: QUROThemeManager.fontColor
    font.pixelSize: 14
    leftPadding: 12
    rightPadding: 32
    verticalAlignment: TextInput.AlignVCenter
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.12)
        border.width: field.activeFocus ? 1 : 0
        border.color: "yellow"
    }

    // The magnifier at the right end.
    Item {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16

        Rectangle {
            width: 11
            height: 11
            radius: 5.5
            color: "transparent"
            border.color: QUROThemeManager.fontSecondaryColor
            border.width: 2
        }
        Rectangle {
            x: 10
            y: 9
            width: 2
            height: 7
            rotation: -45
            color: QUROThemeManager.fontSecondaryColor
        }
    }
}
