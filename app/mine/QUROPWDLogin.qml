import QtQuick
import QtQuick.Controls
import Zurma.Mine

// Password page: user name and password, sent without local checks.
Item {
    id: page
    objectName: "passwordPage"

    signal succeeded()
    signal back()

    property alias viewModel: vm

    QUROAccountPwdLoginViewModel {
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
            text: "祖尔玛TV账号密码登录"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "white"
            font.pixelSize: 20
        }
        LoginTextField {
            id: userName
            objectName: "userNameInput"
            width: parent.width
            placeholderText: "用户名"
            onAccepted: vm.excuteLogin(userName.text, password.text)
        }
        LoginTextField {
            id: password
            objectName: "passwordInput"
            width: parent.width
            placeholderText: "密码"
            echoMode: TextInput.Password
            passwordCharacter: "•"
            onAccepted: vm.excuteLogin(userName.text, password.text)
        }
        Text {
            objectName: "passwordMessage"
            text: vm.message
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "red"
            font.pixelSize: 12
        }
        Button {
            objectName: "passwordLoginButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 35
            text: "登录"
            background: Rectangle { radius: 6; color: "#ffab40" }
            onClicked: vm.excuteLogin(userName.text, password.text)
        }
    }
}
