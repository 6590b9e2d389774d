import QtQuick
import Qt5Compat.GraphicalEffects

// Shown when the free preview is over: a blurred, darkened picture with the
// offer to open VIP membership.
Item {
    id: hint
    property Item source
    property bool signedIn: false
    signal openVip()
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
            anchors.horizontalCenter: parent.horizontalCenter
            text: "试看已结束，继续观看请开通VIP会员"
            color: "white"
            font.pixelSize: 16
        }
        Rectangle {
            objectName: "payHintVipButton"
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
            text: "已是VIP会员？请登录观看 >"
            color: "#E4B659"
            font.pixelSize: 14
            MouseArea {
                anchors.fill: parent
                onClicked: hint.signIn()
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "已是VIP会员？请登录观看"
                Accessible.onPressAction: hint.signIn()
            }
        }
    }
}
