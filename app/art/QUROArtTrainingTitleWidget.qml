import QtQuick
import Zurma.Shell
import Zurma.Art

// The sort tabs of the art home: a thin line over a 50-high row of tabs.
Item {
    id: root
    objectName: "QUROArtTrainingTitleWidget"

    property QUROArtTrainingTitleWidgetViewModel viewModel

    implicitHeight: 52
    height: 52

    Rectangle {
        width: parent.width
        height: 2
        color: Qt.rgba(0, 0, 0, 0.12)
    }

    Row {
        y: 2
        height: 50
        leftPadding: 10

        Repeater {
            id: tabRepeater
            model: root.viewModel ? root.viewModel.items : null

            delegate: Row {
                id: tab
                required property int index
                required property string title
                required property bool selected
                height: 50

                Item {
                    objectName: "artSortTab"
                    property alias title: tab.title
                    width: tabText.implicitWidth + 30
                    height: 50

                    Text {
                        id: tabText
                        Accessible.ignored: true
                        anchors.centerIn: parent
                        text: tab.title
                        color: tab.selected ? QUROThemeManager.accentTextColor : QUROThemeManager.fontColor
                        font.pixelSize: 18
                    }

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: tabText.bottom
                        anchors.topMargin: 4
                        width: 20
                        height: 2
                        color: QUROThemeManager.accentTextColor
                        visible: tab.selected
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        activeFocusOnTab: true
                        Accessible.role: Accessible.PageTab
                        Accessible.name: tab.title
                        Accessible.selectable: true
                        Accessible.selected: tab.selected
                        Accessible.checkable: true
                        Accessible.checked: tab.selected
                        Accessible.onPressAction: root.viewModel.clickTitleItem(tab.index)
                        onClicked: root.viewModel.clickTitleItem(tab.index)
                    }
                }

                // Between tabs only: nothing after the last one.
                Rectangle {
                    objectName: "tabSeparator"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tab.index < tabRepeater.count - 1
                    width: 2
                    height: 20
                    color: QUROThemeManager.fontColor
                }
            }
        }
    }
}
