import QtQuick
import QtQuick.Window
import Zurma.Shell
import Zurma.UISection
import Zurma.Mall

// Goods cards in a grid that does not scroll by itself: picture, name,
// description, list price struck through, price and units sold. A click
// opens the product's web page.
Item {
    id: root

    property MallItemModel goods
    // Cells share the grid's own width (at most 170 each) instead of the
    // window's: for a grid beside other content.
    property bool fitToWidth: false
    readonly property real windowWidth: Window.width > 0 ? Window.width : width + 140
    // Cells fill the window less 140 with as many 170-wide columns as fit.
    readonly property int windowColumns: Math.max(1, Math.ceil((windowWidth - 140) / 170))
    readonly property int ownColumns: Math.max(1, Math.ceil((width - 10) / 180))
    readonly property real cellWidth: fitToWidth ? (width - 20 - 10 * (ownColumns - 1)) / ownColumns
                                                 : (windowWidth - 140 - 10 * (windowColumns - 1)) / windowColumns
    readonly property int columns: fitToWidth ? ownColumns
                                              : Math.max(1, Math.floor((width - 20 + 10) / (cellWidth + 10)))

    implicitHeight: grid.height

    Grid {
        id: grid
        objectName: "mallGoodsGrid"
        x: 10
        columns: root.columns
        spacing: 10

        Repeater {
            model: root.goods

            delegate: Rectangle {
                id: card
                required property int index
                required property string itemId
                required property string itemTitle
                required property string itemDesc
                required property string imageUrl
                required property string listPriceText
                required property string priceText
                required property int soldCount

                objectName: "mallGoodsCard"
                width: root.cellWidth
                height: root.cellWidth + 80
                radius: 10
                color: QUROThemeManager.cardBackgroundColor
                clip: true

                Column {
                    width: parent.width

                    NetworkImage {
                        width: card.width
                        height: card.width
                        radius: 10
                        source: ImageSuffix.programmeCard(card.imageUrl)
                        placeholder: "banner"
                        fillMode: Image.PreserveAspectFit
                    }

                    Text {
                        objectName: "mallGoodsName"
                        width: parent.width
                        leftPadding: 5
                        rightPadding: 5
                        text: card.itemTitle
                        color: QUROThemeManager.fontColor
                        font.pixelSize: 16
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    Text {
                        width: parent.width
                        leftPadding: 5
                        rightPadding: 5
                        text: card.itemDesc
                        color: QUROThemeManager.fontSecondaryColor
                        font.pixelSize: 13
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    Text {
                        objectName: "mallGoodsListPrice"
                        leftPadding: 5
                        text: card.listPriceText
                        color: QUROThemeManager.fontSecondaryColor
                        font.pixelSize: 13
                        font.bold: true
                        font.strikeout: true
                    }

                    Item {
                        width: parent.width
                        height: price.implicitHeight

                        Text {
                            id: price
                            objectName: "mallGoodsPrice"
                            x: 5
                            text: card.priceText
                            color: QUROThemeManager.priceColor
                            font.pixelSize: 13
                            font.bold: true
                        }

                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 5
                            text: "已售：" + card.soldCount
                            color: QUROThemeManager.fontSecondaryColor
                            font.pixelSize: 13
                            font.bold: true
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: card.itemTitle + "，" + card.priceText
                    onClicked: {
                        console.log("点击了：" + card.itemTitle)
                        MallPages.openGoods(card.itemId)
                    }
                }
            }
        }
    }
}
