import QtQuick
import QtQuick.Controls
import Zurma.Parental
import Zurma.Video

// Buying the current lesson with coins.
Rectangle {
    id: dialog
    property CoinPayment payment

    visible: payment.visible
    color: "#80000000"
    Accessible.role: Accessible.Dialog
    Accessible.name: "祖尔玛币支付"
    MouseArea {
        anchors.fill: parent
        onClicked: payment.close()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "关闭"
        Accessible.onPressAction: payment.close()
    }

    Rectangle {
        anchors.centerIn: parent
        width: 320
        height: content.implicitHeight + 28
        radius: 8
        color: "white"
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
        Column {
            id: content
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12
            Row {
                Text { text: "订单金额："; font.pixelSize: 14 }
                Text { objectName: "paymentPrice"; text: "¥" + payment.price; color: "#D32F2F"; font.pixelSize: 14 }
            }
            Row {
                spacing: 6
                Rectangle { width: 16; height: 16; radius: 8; color: "#FFC946"; Text { anchors.centerIn: parent; text: "币"; font.pixelSize: 9 } }
                Text { text: "祖尔玛币支付"; font.pixelSize: 13 }
                Text { objectName: "paymentBalance"; text: "(剩余：" + payment.balance + "个)"; font.pixelSize: 13; color: "#666666" }
                Text {
                    text: "充值"
                    color: "#0066CC"
                    font.pixelSize: 13
                    MouseArea {
                        anchors.fill: parent
                        onClicked: payment.recharge()
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: "充值"
                        Accessible.onPressAction: payment.recharge()
                    }
                }
            }
            // The code the service sends to the user's phone for this order.
            Row {
                width: parent.width
                spacing: 8
                TextField {
                    objectName: "paymentCodeInput"
                    width: parent.width - codeButton.width - 8
                    height: 34
                    placeholderText: "短信验证码"
                    placeholderTextColor: "#666666"
                    Accessible.name: placeholderText
                    font.pixelSize: 13
                    maximumLength: 6
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
                    text: payment.code
                    onTextEdited: payment.code = text
                    onAccepted: payment.submit()
                }
                Rectangle {
                    id: codeButton
                    objectName: "paymentCodeButton"
                    width: 96
                    height: 34
                    radius: 6
                    color: payment.codeWait > 0 ? "#DDDDDD" : "#0066CC"
                    Text {
                        objectName: "paymentCodeButtonLabel"
                        anchors.centerIn: parent
                        text: payment.codeWait > 0 ? "已发送(" + payment.codeWait + ")" : "获取验证码"
                        color: payment.codeWait > 0 ? "#5C5C5C" : "white"
                        font.pixelSize: 13
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: payment.requestCode()
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: "获取验证码"
                        Accessible.onPressAction: payment.requestCode()
                    }
                }
            }
            // With parental controls on, a parent confirms what is bought.
            PinField {
                objectName: "paymentPinInput"
                visible: payment.parentalPin.needed
                width: parent.width
                height: 34
                placeholderText: "请家长输入密码"
                color: "#333333"
                placeholderTextColor: "#666666"
                font.pixelSize: 13
                text: payment.parentalPin.pin
                onTextEdited: payment.parentalPin.pin = text
                onAccepted: payment.submit()
                background: Rectangle {
                    radius: 6
                    border.width: 1
                    border.color: parent.activeFocus ? "#0066CC" : "#CCCCCC"
                }
            }
            Text {
                objectName: "paymentPinError"
                visible: text.length > 0
                text: payment.parentalPin.errorText
                color: "#D32F2F"
                font.pixelSize: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Rectangle {
                objectName: "submitPayment"
                width: parent.width
                height: 36
                radius: 18
                readonly property bool ready: payment.canPay && /^[0-9]{6}$/.test(payment.code)
                                              && (!payment.parentalPin.needed || payment.parentalPin.pin.length > 0)
                color: ready ? "#0066CC" : "#DDDDDD"
                Text { anchors.centerIn: parent; text: "提交支付"; color: parent.ready ? "white" : "#5C5C5C" }
                MouseArea {
                    anchors.fill: parent
                    onClicked: payment.submit()
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "提交支付"
                    Accessible.onPressAction: payment.submit()
                }
            }
        }
    }
}
