import QtQuick
import Zurma.Video

// Buying the current lesson with coins.
Rectangle {
    id: dialog
    property VideoDetailVM vm

    visible: vm.paymentVisible
    color: "#80000000"
    Accessible.role: Accessible.Dialog
    Accessible.name: "祖尔玛币支付"
    MouseArea {
        anchors.fill: parent
        onClicked: vm.closePayment()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "关闭"
        Accessible.onPressAction: vm.closePayment()
    }

    Rectangle {
        anchors.centerIn: parent
        width: 320
        height: 150
        radius: 8
        color: "white"
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
        Column {
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12
            Row {
                Text { text: "订单金额："; font.pixelSize: 14 }
                Text { objectName: "paymentPrice"; text: "¥" + vm.paymentPrice; color: "#D32F2F"; font.pixelSize: 14 }
            }
            Row {
                spacing: 6
                Rectangle { width: 16; height: 16; radius: 8; color: "#FFC946"; Text { anchors.centerIn: parent; text: "币"; font.pixelSize: 9 } }
                Text { text: "祖尔玛币支付"; font.pixelSize: 13 }
                Text { objectName: "paymentBalance"; text: "(剩余：" + vm.paymentBalance + "个)"; font.pixelSize: 13; color: "#666666" }
                Text {
                    text: "充值"
                    color: "#0066CC"
                    font.pixelSize: 13
                    MouseArea {
                        anchors.fill: parent
                        onClicked: vm.recharge()
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: "充值"
                        Accessible.onPressAction: vm.recharge()
                    }
                }
            }
            Rectangle {
                objectName: "submitPayment"
                width: parent.width
                height: 36
                radius: 18
                color: vm.canPay ? "#0066CC" : "#DDDDDD"
                Text { anchors.centerIn: parent; text: "提交支付"; color: vm.canPay ? "white" : "#5C5C5C" }
                MouseArea {
                    anchors.fill: parent
                    onClicked: vm.submitPayment()
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "提交支付"
                    Accessible.onPressAction: vm.submitPayment()
                }
            }
        }
    }
}
