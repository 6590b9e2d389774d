import QtQuick
import Zurma.Shell
import Zurma.Mall

// The search box, which opens the mall's search page, and the cart button.
Item {
    id: root
    implicitHeight: 35

    Rectangle {
        id: searchBox
        objectName: "mallSearchBox"
        x: 10
        width: parent.width - 20 - cart.width - 10
        height: 35
        radius: 15
        color: QUROThemeManager.backgroundColor
        border.color: "black"
        border.width: 1

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: "搜索商品"
            color: QUROThemeManager.fontSecondaryColor
            font.pixelSize: 14
        }

        Image {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            source: "assets/images/mall_search.svg"
        }

        TouchArea {
            cursorShape: Qt.PointingHandCursor
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "搜索商品"
            onClicked: MallPages.openSearch()
        }
    }

    Text {
        id: cart
        objectName: "mallCartButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: "购物车"
        color: QUROThemeManager.fontColor
        font.pixelSize: 16

        TouchArea {
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "购物车"
            onClicked: MallPages.openCart()
        }
    }
}
