import QtQuick
import Qt5Compat.GraphicalEffects

// Shown when the free preview is over: a blurred, darkened picture with the
// offer to open VIP membership, or to buy a paid lesson.
Item {
    id: hint
    property Item source
    property bool signedIn: false
    // A lesson that must be bought: the offer is the coin payment.
    property bool payRequired: false
    signal openVip()
    signal buyVideo()
    signal signIn()

    FastBlur {
        anchors.fill: parent
        source: hint.source
        radius: 8
    }
    Rectangle { anchors.fill: parent; color: "#B3000000" } // dark enough for the gold line on any picture
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    } // holds clicks away from the picture

    Column {
        anchors.centerIn: parent
        spacing: 24
        Text {
            objectName: "payHintText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: hint.payRequired ? "此内容需付费后观看" : "试看已结束，继续观看请开通VIP会员"
            color: "white"
            font.pixelSize: 16
        }
        Rectangle {
            objectName: "payHintBuyButton"
            visible: hint.payRequired
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 48
            radius: 24
            color: "#0066CC"
            Text { anchors.centerIn: parent; text: "立即购买"; color: "white"; font.pixelSize: 16; font.bold: true }
            MouseArea {
                anchors.fill: parent
                onClicked: hint.buyVideo()
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "立即购买"
                Accessible.onPressAction: hint.buyVideo()
            }
        }
        Rectangle {
            objectName: "payHintVipButton"
            visible: !hint.payRequired
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 48
            radius: 24
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#F9E2AE" }
                GradientStop { position: 1; color: "#E4B659" }
            }
            Text { anchors.centerIn: parent; text: "立即开通VIP会员"; color: "#5C3A0B"; font.pixelSize: 16; font.bold: true }
            MouseArea {
                anchors.fill: parent
                onClicked: hint.openVip()
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "立即开通VIP会员"
                Accessible.onPressAction: hint.openVip()
            }
        }
        Text {
            objectName: "payHintSignIn"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !hint.signedIn
            text: hint.payRequired ? "已购买？请登录观看 >" : "已是VIP会员？请登录观看 >"
            color: "#E4B659"
            font.pixelSize: 14
            MouseArea {
                anchors.fill: parent
                onClicked: hint.signIn()
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: hint.payRequired ? "已购买？请登录观看" : "已是VIP会员？请登录观看"
                Accessible.onPressAction: hint.signIn()
            }
        }
    }
}
