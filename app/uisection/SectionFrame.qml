import QtQuick
import Zurma.Shell
import Zurma.UISection

// A neutral frame with the section title, for templates drawn elsewhere.
Rectangle {
    id: root
    objectName: "SectionFrame"

    property QUROGlobalSectionViewModelBase viewModel

    color: Qt.rgba(1, 1, 1, 0.06)
    radius: 10
    implicitHeight: 120

    Text {
        objectName: "sectionTitle"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        text: root.viewModel ? root.viewModel.sectionTitle : ""
        color: QUROThemeManager.fontColor
        font.pixelSize: 20
        font.bold: true
    }

    Text {
        anchors.centerIn: parent
        text: root.viewModel ? root.viewModel.itemCount + " 项" : ""
        color: QUROThemeManager.fontSecondaryColor
        font.pixelSize: 14
    }
}
