import QtQuick
import QtQuick.Window
import Zurma.Shell
import Zurma.UISection

// Navigation icons of a home tab, as a list or in a dark framed grid.
Item {
    id: root
    objectName: "QUROGlobalSectionTemplateActivityArea"

    property QUROGlobalSectionActivityAreaViewModel viewModel
    readonly property bool grid: viewModel !== null && viewModel.gridLayout
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool headerShown: viewModel !== null && viewModel.hasSectionTitle && viewModel.hasMoreTitle
    readonly property real cellWidth: !viewModel || viewModel.columns < 1 ? 100
                                      : Math.min(windowWidth / viewModel.columns, (width - 20) / viewModel.columns)

    implicitHeight: grid ? gridFrame.height + 10 : listColumn.implicitHeight

    component IconButton: Item {
        id: button
        required property int index
        required property string imageUrl
        required property string itemTitle
        property color textColor: QUROThemeManager.fontColor
        objectName: "activityIcon"
        width: 90
        height: 110

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0

            NetworkImage {
                x: 3
                y: 3
                width: 70
                height: 70
                radius: 35
                source: button.imageUrl
                fillMode: Image.PreserveAspectCrop
            }

            Text {
                objectName: "activityIconTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 3
                text: button.itemTitle
                color: button.textColor
                font.pixelSize: 16
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.viewModel.iconClicked(button.index)
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: button.itemTitle
            Accessible.onPressAction: root.viewModel.iconClicked(button.index)
        }
    }

    component Header: SectionHeader {
        property color textColor: QUROThemeManager.fontColor
        visible: root.headerShown
        height: visible ? implicitHeight : 0
        title: root.viewModel ? root.viewModel.sectionTitle : ""
        moreTitle: root.viewModel ? root.viewModel.moreTitle : ""
        moreColor: textColor
        onMoreTapped: console.log("点击:" + root.viewModel.moreTitle + " >")
    }

    Column {
        id: listColumn
        visible: !root.grid
        width: parent.width
        topPadding: root.headerShown ? 20 : 0
        spacing: root.headerShown ? 25 : 0

        Header {
            x: 10
            width: parent.width - 10
        }

        HorizontalRow {
            objectName: "activityList"
            width: parent.width
            height: 110
            model: root.viewModel && !root.grid ? root.viewModel.items : []
            delegate: IconButton {}
        }
    }

    Rectangle {
        id: gridFrame
        objectName: "activityGridFrame"
        visible: root.grid
        x: 10
        y: 10
        width: parent.width - 20
        height: gridColumn.implicitHeight + 20
        color: "#3D3D40"
        radius: 7

        Column {
            id: gridColumn
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 10

            Header {
                width: parent.width
                textColor: "white"
            }

            Grid {
                objectName: "activityGrid"
                columns: Math.max(1, Math.floor((gridColumn.width + 10) / (root.cellWidth + 10)))
                columnSpacing: 10

                Repeater {
                    model: root.viewModel && root.grid ? root.viewModel.items : []
                    delegate: IconButton {
                        width: root.cellWidth
                        height: 125
                        textColor: "white"
                    }
                }
            }
        }
    }
}
