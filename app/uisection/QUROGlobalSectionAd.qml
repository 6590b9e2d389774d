import QtQuick
import QtQuick.Window
import Zurma.UISection

// The first picture of an advertisement section, centred, rounded.
Item {
    id: root
    objectName: "QUROGlobalSectionAd"

    property QUROGlobalSectionAdViewModel viewModel
    readonly property var item: viewModel && viewModel.itemCount > 0 ? viewModel.item(0) : null
    readonly property real maxWidth: Math.max(0, width - 20)
    readonly property real naturalWidth: probe.status === Image.Ready ? probe.implicitWidth : maxWidth
    readonly property real naturalHeight: probe.status === Image.Ready ? probe.implicitHeight : maxWidth * 0.3
    readonly property real shownWidth: Math.min(naturalWidth, maxWidth)

    implicitHeight: item ? shownWidth * naturalHeight / Math.max(1, naturalWidth) + 20 : 0
    Component.onCompleted: console.log("minW：" + Math.min(Window.width, Window.height))

    // Reads the picture's natural size.
    Image {
        id: probe
        visible: false
        asynchronous: true
        source: root.item ? ImageSuffix.banner(root.item.imageUrl) : ""
    }

    NetworkImage {
        objectName: "adPicture"
        visible: root.item !== null
        anchors.centerIn: parent
        width: root.shownWidth
        height: root.implicitHeight - 20
        radius: 15
        source: probe.source
        placeholder: "banner"
        fillMode: Image.PreserveAspectFit

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.viewModel.adClicked()
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "广告"
            Accessible.onPressAction: root.viewModel.adClicked()
        }
    }
}
