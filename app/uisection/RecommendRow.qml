import QtQuick
import Zurma.Shell
import Zurma.UISection

// The tall recommendation cards of the member page, in a horizontal row.
HorizontalRow {
    id: row
    objectName: "recommendRow"

    property QUROSectionRecommendViewModel viewModel
    // The pill text on one line (with the user card) or wrapped.
    property bool singleLinePill: false

    height: 315
    model: viewModel ? viewModel.items : []

    delegate: Item {
        id: card
        objectName: "recommendCard"
        required property int index
        required property string imageUrl
        required property string itemTitle
        required property string itemDesc
        width: 180
        height: row.height

        Column {
            x: 10
            width: 160
            spacing: 10

            NetworkImage {
                width: 160
                height: 220
                radius: 10
                source: ImageSuffix.smallCard(card.imageUrl)
            }

            Text {
                objectName: "recommendTitle"
                width: parent.width
                text: card.itemTitle
                color: QUROThemeManager.fontColor
                font.pixelSize: 16
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Rectangle {
                x: 10
                width: 140
                height: 30
                radius: 25
                color: QUROThemeManager.buttonBgReserve

                Text {
                    objectName: "recommendPill"
                    anchors.centerIn: parent
                    width: parent.width - 10
                    horizontalAlignment: Text.AlignHCenter
                    text: card.itemDesc
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 13
                    wrapMode: row.singleLinePill ? Text.NoWrap : Text.Wrap
                    maximumLineCount: row.singleLinePill ? 1 : 3
                    elide: row.singleLinePill ? Text.ElideRight : Text.ElideNone
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: row.viewModel.cardClicked(card.index)
            activeFocusOnTab: true
            Accessible.role: Accessible.ListItem
            Accessible.name: card.itemTitle
            Accessible.onPressAction: row.viewModel.cardClicked(card.index)
        }
    }
}
