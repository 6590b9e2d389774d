import QtQuick
import Zurma.Shell
import Zurma.UISection
import Zurma.Mall

// The member entry, the promotion panel with one cell per promotion
// position, and the products that fit beside them.
Item {
    id: root

    property QUROMallHomeRecommendViewModel viewModel
    // The goods cell width of the window.
    property real cellWidth: 150

    implicitHeight: cellWidth + 80 + 20

    Rectangle {
        anchors.fill: parent
        color: QUROThemeManager.backgroundColor
    }

    Row {
        x: 10
        y: 10
        spacing: 12

        Rectangle {
            objectName: "mallMemberEntry"
            width: root.cellWidth
            height: root.cellWidth + 80
            radius: 10
            color: "#3D3D40"

            NetworkImage {
                anchors.fill: parent
                radius: 10
                visible: root.viewModel.memberImageUrl.length > 0
                source: root.viewModel.memberImageUrl
                placeholder: "banner"
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "会员专区"
                onClicked: root.viewModel.openMemberEntry()
            }
        }

        Rectangle {
            id: panel
            objectName: "mallPromotionPanel"
            width: 2 * root.cellWidth + 10
            height: 1.6 * root.cellWidth
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0; color: "#ef7bfa" }
                GradientStop { position: 1; color: "#7a99fe" }
            }

            Grid {
                x: 5
                y: 5
                columns: 2
                columnSpacing: 5

                Repeater {
                    model: root.viewModel.promotions

                    delegate: Item {
                        id: cell
                        required property string name
                        required property string imageUrl
                        objectName: "mallPromotionCell"
                        width: (panel.width - 15) / 2
                        height: 0.8 * root.cellWidth - 5

                        Text {
                            id: title
                            text: cell.name
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 16
                        }

                        NetworkImage {
                            anchors.top: title.bottom
                            anchors.topMargin: 2
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            width: parent.width
                            radius: 10
                            visible: cell.imageUrl.length > 0
                            source: ImageSuffix.programmeCard(cell.imageUrl)
                            placeholder: "banner"
                            fillMode: Image.PreserveAspectFit
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Button
                            Accessible.name: cell.name
                            onClicked: root.viewModel.openPromotion(cell.name)
                        }
                    }
                }
            }
        }

        QUROMallHomeGridviewWidget {
            objectName: "mallTopGoods"
            width: root.width - 10 - root.cellWidth - 12 - panel.width - 12
            goods: root.viewModel.topGoodsViewModel
            fitToWidth: true
            visible: goods !== null
        }
    }
}
