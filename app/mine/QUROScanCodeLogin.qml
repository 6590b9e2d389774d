import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Mine

// Scan-code page: the QR code of the scan code, polled until signed in or expired.
Item {
    id: page
    objectName: "scanCodePage"

    signal succeeded()
    signal navigate(string name)

    property alias viewModel: vm

    QUROScanCodeLoginViewModel {
        id: vm
        onSignedIn: page.succeeded()
    }

    LoadStateView {
        objectName: "scanLoading"
        anchors.fill: parent
        visible: !vm.hasScanCode
        loadState: vm.loadState
        loadingText: "数据加载~"
        fontSize: 14
    }

    Column {
        anchors.centerIn: parent
        spacing: 10
        visible: vm.hasScanCode

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "祖尔玛TV账号登录"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "white"
            font.pixelSize: 20
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "打开祖尔玛TV手机APP"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "white"
            font.pixelSize: 16
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "扫描二维码登录"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "white"
            font.pixelSize: 16
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            color: "white"

            Image {
                objectName: "scanQrImage"
                Accessible.role: Accessible.Graphic
                Accessible.name: "登录二维码"
                anchors.fill: parent
                anchors.margins: 10
                smooth: false
                cache: false
                sourceSize: Qt.size(130, 130)
                source: vm.hasScanCode ? "image://qr/" + encodeURIComponent(vm.scanCode) : ""
            }

            Rectangle {
                objectName: "expiredLayer"
                anchors.fill: parent
                visible: vm.expired
                color: "#ee111111"

                Column {
                    anchors.centerIn: parent
                    spacing: 8
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "二维码已过期"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: "white"
                    }
                    Button {
                        objectName: "refreshButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "点击刷新"
                        palette.buttonText: "#ffff00"
                        flat: true
                        onClicked: vm.createNewScanCode()
                    }
                }
            }
        }

        Text {
            objectName: "otherWaysLink"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "其它方式登录"
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 16
            TouchArea {
                cursorShape: Qt.PointingHandCursor
                onClicked: page.navigate("/phonenumber")
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "其它方式登录"
                Accessible.onPressAction: page.navigate("/phonenumber")
            }
        }
    }
}
