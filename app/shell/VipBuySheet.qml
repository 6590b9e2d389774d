import QtQuick
import Zurma.Shell

// Asks, after the purchase page went to the browser, whether the payment
// went through; says why when the service does not confirm it yet.
Rectangle {
    id: sheet
    objectName: "vipBuySheet"
    anchors.fill: parent
    color: "#99000000"
    Accessible.role: Accessible.Dialog
    Accessible.name: "支付成功?"

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    } // modal

    component SheetButton: Rectangle {
        id: button
        property string label
        property color textColor: "white"
        property bool active: true
        signal clicked()
        width: 120; height: 36; radius: 18
        opacity: active ? 1 : 0.5
        Text { anchors.centerIn: parent; text: button.label; color: button.textColor; font.pixelSize: 14; Accessible.ignored: true }
        MouseArea {
            anchors.fill: parent
            enabled: button.active
            onClicked: button.clicked()
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: button.label
            Accessible.onPressAction: button.clicked()
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 340
        height: content.implicitHeight + 40
        radius: 8
        color: "white"
        Column {
            id: content
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: parent.width - 40
            spacing: 10
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "支付成功?"; Accessible.role: Accessible.StaticText; Accessible.name: text; font.pixelSize: 17; font.bold: true; color: "#222222" }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: VipBuyFlow.checking ? "正在查询会员状态……" : "点击更新"
                font.pixelSize: 13
                color: "#666666"
            }
            Text {
                objectName: "vipBuyMessage"
                visible: text.length > 0
                width: parent.width
                text: VipBuyFlow.message
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 13
                color: "#C62828"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 6
                spacing: 16
                SheetButton {
                    objectName: "paySucceededButton"
                    label: "支付成功"
                    color: "#FF920F"
                    active: !VipBuyFlow.checking
                    onClicked: VipBuyFlow.confirmPaid()
                }
                SheetButton {
                    objectName: "payCancelButton"
                    label: "取消支付"
                    color: "#E8E8EC"
                    textColor: "#444444"
                    onClicked: VipBuyFlow.cancel()
                }
            }
        }
    }

}
