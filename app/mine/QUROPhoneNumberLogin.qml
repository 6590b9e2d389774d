import QtQuick
import QtQuick.Controls
import Zurma.Mine
import Zurma.Shell

// Phone-number page: phone, SMS code with the resend countdown, sign-in.
Item {
    id: page
    objectName: "phoneNumberPage"

    signal succeeded()
    signal navigate(string name)
    signal back()

    property alias viewModel: vm

    QUROPhoneNumberLoginViewModel {
        id: vm
        onSignedIn: page.succeeded()
    }

    LoginTopBar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        onBack: page.back()
    }

    Column {
        anchors.top: topBar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 350
        spacing: 12

        Text {
            text: "祖尔玛TV手机验证码登录"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "white"
            font.pixelSize: 18
        }
        Row {
            width: parent.width
            spacing: 8
            LoginTextField {
                id: phone
                objectName: "phoneInput"
                width: parent.width - region.width - 8
                placeholderText: "输入手机号"
                onAccepted: vm.excuteLogin(phone.text, code.text)
            }
            Text {
                id: region
                anchors.verticalCenter: parent.verticalCenter
                text: "中国大陆"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: "white"
            }
        }
        Row {
            width: parent.width
            spacing: 8
            LoginTextField {
                id: code
                objectName: "codeInput"
                width: parent.width - 108
                placeholderText: "验证码"
                onAccepted: vm.excuteLogin(phone.text, code.text)
            }
            Rectangle {
                id: smsButton
                objectName: "smsButton"
                width: 100
                height: 35
                anchors.verticalCenter: parent.verticalCenter
                radius: 6
                color: vm.smsButtonEnabled ? "#448aff" : "#9e9e9e"
                Text {
                    objectName: "smsButtonLabel"
                    anchors.centerIn: parent
                    text: vm.smsButtonLabel
                    color: QUROThemeManager.inkOn(smsButton.color)
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: vm.smsButtonEnabled
                    onClicked: vm.excuteRequestSendSmsCode(phone.text)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: vm.smsButtonLabel
                    Accessible.onPressAction: vm.excuteRequestSendSmsCode(phone.text)
                }
            }
        }
        Text {
            objectName: "phoneMessage"
            text: vm.message
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "red"
            font.pixelSize: 12
        }
        Button {
            objectName: "phoneLoginButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 35
            text: "登录"
            background: Rectangle { radius: 6; color: "#ffab40" }
            onClicked: vm.excuteLogin(phone.text, code.text)
        }
        Text {
            objectName: "passwordLink"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "账号密码登录>"
            color: "#40c4ff"
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: page.navigate("/login")
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "账号密码登录"
                Accessible.onPressAction: page.navigate("/login")
            }
        }
    }
}
