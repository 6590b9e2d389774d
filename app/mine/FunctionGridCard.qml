import QtQuick
import Zurma.Shell
import Zurma.Mine

// A function grid in a card: optional title and more button, then the cells.
Rectangle {
    id: root

    property QUROSubmoduleFunctionViewModel grid
    property bool transparent: false
    signal cellTapped(int index)
    signal moreTapped()

    readonly property int columns: grid ? grid.columns : 4
    readonly property real cellWidth: (width - 60) / Math.max(1, columns)

    color: transparent ? "transparent" : QUROThemeManager.cardBackgroundColor
    radius: 7
    implicitHeight: content.implicitHeight + 20

    Column {
        id: content
        x: 30
        y: 10
        width: root.width - 60
        spacing: 6

        Item {
            width: parent.width
            height: 30
            visible: root.grid && (root.grid.title !== "" || root.grid.moreLabel !== "")

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: root.grid ? root.grid.title : ""
                color: QUROThemeManager.fontColor
                font.pixelSize: 20
            }
            Text {
                objectName: "gridMore"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: root.grid ? root.grid.moreLabel : ""
                color: QUROThemeManager.fontSecondaryColor
                font.pixelSize: 16
                TouchArea {
                    cursorShape: Qt.PointingHandCursor
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: (root.grid ? root.grid.title + "，" + root.grid.moreLabel : "")
                    onClicked: root.moreTapped()
                }
            }
        }

        Grid {
            columns: root.columns
            Repeater {
                model: root.grid ? root.grid.items : null
                delegate: Item {
                    required property int index
                    required property string label
                    required property string icon
                    required property var count
                    objectName: "functionCell_" + label
                    width: root.cellWidth
                    height: 100

                    Column {
                        anchors.centerIn: parent
                        spacing: 5
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 41
                            height: 41
                            source: icon !== "" ? "assets/" + icon : ""
                            sourceSize: Qt.size(82, 82)

                            // What waits for the user behind the cell (unread messages).
                            Rectangle {
                                objectName: "cellBadge"
                                visible: count > 0
                                x: parent.width - width / 2
                                y: -height / 3
                                width: Math.max(height, badgeText.implicitWidth + 10)
                                height: 20
                                radius: height / 2
                                color: "#FF5A4E"
                                Text {
                                    id: badgeText
                                    objectName: "cellBadgeText"
                                    anchors.centerIn: parent
                                    text: count > 99 ? "99+" : String(count)
                                    color: "white"
                                    font.pixelSize: 12
                                    font.bold: true
                                }
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: label
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 16
                        }
                    }
                    TouchArea {
                        cursorShape: Qt.PointingHandCursor
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: count > 0 ? label + "，" + count + " 条未读" : label
                        onClicked: root.cellTapped(index)
                    }
                }
            }
        }
    }
}
