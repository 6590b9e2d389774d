import QtQuick

// Asks, after the purchase page went to the browser, whether the payment
// went through.
Rectangle {
    id: sheet
    signal paid()
    signal cancelled()

    color: "#99000000"
    MouseArea { anchors.fill: parent } // modal

    Rectangle {
        anchors.centerIn: parent
        width: 300
        height: 150
        radius: 8
        color: "white"
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            spacing: 8
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "支付成功?"; font.pixelSize: 17; font.bold: true; color: "#222222" }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "点击更新"; font.pixelSize: 13; color: "#666666" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            spacing: 16
            Rectangle {
                objectName: "paySucceededButton"
                width: 110; height: 34; radius: 17
                color: "#FF920F"
                Text { anchors.centerIn: parent; text: "支付成功"; color: "white"; font.pixelSize: 14 }
                MouseArea { anchors.fill: parent; onClicked: sheet.paid() }
            }
            Rectangle {
                objectName: "payCancelButton"
                width: 110; height: 34; radius: 17
                color: "#E8E8EC"
                Text { anchors.centerIn: parent; text: "取消支付"; color: "#444444"; font.pixelSize: 14 }
                MouseArea { anchors.fill: parent; onClicked: sheet.cancelled() }
            }
        }
    }
}
