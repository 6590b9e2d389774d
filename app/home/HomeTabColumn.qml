import QtQuick
import Zurma.Home

// The left column: the logo and the tabs.
Rectangle {
    id: root

    property HomeTopBarViewModel topBar
    signal tabTapped(int index)

    width: 120
    color: Qt.rgba(0, 0, 0, 0.87)

    Image {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 110
        height: 40
        source: "assets/images/zurma_logo.svg"
        sourceSize: Qt.size(110, 40)
        fillMode: Image.PreserveAspectFit
        Accessible.role: Accessible.Graphic
        Accessible.name: "ZURMA"
    }

    ListView {
        objectName: "homeTabList"
        anchors.top: logo.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.topBar ? root.topBar.tabs : null
        Accessible.role: Accessible.PageTabList
        Accessible.name: "频道"

        delegate: Rectangle {
            required property int index
            required property string title
            required property int fontSize
            required property color gradientStart
            required property color gradientEnd

            objectName: "homeTab_" + index
            width: ListView.view.width
            height: 50
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: gradientStart }
                GradientStop { position: 1; color: gradientEnd }
            }

            Text {
                anchors.centerIn: parent
                Accessible.ignored: true
                text: title
                color: "white"
                font.pixelSize: fontSize
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.tabTapped(index)
                activeFocusOnTab: true
                Accessible.role: Accessible.PageTab
                Accessible.name: title
                Accessible.selectable: true
                Accessible.selected: root.topBar !== null && root.topBar.currentIndex === index
                Accessible.onPressAction: root.tabTapped(index)
            }
        }
    }
}
