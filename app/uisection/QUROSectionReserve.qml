import QtQuick
import Zurma.Shell
import Zurma.UISection

// Upcoming programmes with a gradient button that reserves each one.
Column {
    id: root
    objectName: "QUROSectionReserve"

    property QUROSectionReserveViewModel viewModel

    spacing: 10

    Item {
        width: root.width
        height: titleText.implicitHeight

        Text {
            id: titleText
            objectName: "sectionTitle"
            leftPadding: 13
            text: root.viewModel ? root.viewModel.sectionTitle : ""
            Accessible.role: Accessible.Heading
            Accessible.name: text
            color: QUROThemeManager.fontColor
            font.pixelSize: 20
            font.bold: true
        }

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 10
            visible: root.viewModel !== null && root.viewModel.hasMoreTitle
            text: root.viewModel ? root.viewModel.moreTitle + " >" : ""
            color: QUROThemeManager.fontColor
            font.pixelSize: 16
        }
    }

    HorizontalRow {
        objectName: "reserveRow"
        width: root.width
        height: 335
        model: root.viewModel ? root.viewModel.reserveItems : []

        delegate: Item {
            id: card
            objectName: "reserveCard"
            required property int index
            required property string imageUrl
            required property string itemTitle
            required property string itemDesc
            required property color buttonStartColor
            required property color buttonEndColor
            required property string itemTag
            width: 180
            height: 335

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.viewModel.cardClicked(card.index)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: card.itemTitle
                Accessible.onPressAction: root.viewModel.cardClicked(card.index)
            }

            Column {
                x: 10
                width: 160
                spacing: 0

                NetworkImage {
                    width: 160
                    height: 210
                    radius: 10
                    source: ImageSuffix.smallCard(card.imageUrl)
                }

                Item { width: 1; height: 10 }

                Text {
                    width: parent.width
                    text: card.itemTitle
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }

                Item { width: 1; height: 5 }

                Text {
                    width: parent.width
                    text: card.itemDesc
                    color: QUROThemeManager.fontSecondaryColor
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }

                Item { width: 1; height: 10 }

                Rectangle {
                    objectName: "reserveButton"
                    width: 90
                    height: 30
                    radius: 25
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: card.buttonStartColor }
                        GradientStop { position: 1; color: card.buttonEndColor }
                    }

                    Text {
                        objectName: "reserveButtonText"
                        anchors.centerIn: parent
                        text: card.itemTag
                        color: QUROThemeManager.inkOn(Qt.tint(card.buttonStartColor, Qt.rgba(card.buttonEndColor.r, card.buttonEndColor.g, card.buttonEndColor.b, 0.5)))
                        font.pixelSize: 16
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.viewModel.reserveClicked(card.index)
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: card.itemTag + " " + card.itemTitle
                        Accessible.onPressAction: root.viewModel.reserveClicked(card.index)
                    }
                }
            }
        }
    }
}
