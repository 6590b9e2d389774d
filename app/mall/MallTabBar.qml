import QtQuick
import Zurma.Shell
import Zurma.Mall

// The category tabs: the selected one blue and underlined.
Item {
    id: root

    property MallItemModel tabs
    signal tabClicked(int position)

    implicitHeight: 50

    ListView {
        objectName: "mallTabBar"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        orientation: ListView.Horizontal
        spacing: 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.tabs

        delegate: Item {
            id: tab
            required property int index
            required property string itemTitle
            required property bool selected
            objectName: "mallTab_" + index
            width: title.implicitWidth
            height: 50

            Text {
                id: title
                Accessible.ignored: true
                y: 8
                text: tab.itemTitle
                color: tab.selected ? QUROThemeManager.accentTextColor : QUROThemeManager.fontColor
                font.pixelSize: 20
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5
                width: 30
                height: 2
                color: QUROThemeManager.accentTextColor
                visible: tab.selected
            }

            TouchArea {
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.PageTab
                Accessible.name: tab.itemTitle
                Accessible.selectable: true
                Accessible.selected: tab.selected
                Accessible.checkable: true
                Accessible.checked: tab.selected
                Accessible.onPressAction: root.tabClicked(tab.index)
                onClicked: root.tabClicked(tab.index)
            }
        }
    }
}
