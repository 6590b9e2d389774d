import QtQuick
import Zurma.Shell

// Asks the user to continue on the phone: the app-download QR code over a
// blurred window. A web page target can also open in the browser.
Item {
    id: root
    objectName: "downloadGuide"

    property Item backdropSource
    property string downloadUrl
    // The http(s) page the guide stands for; empty hides the browser button.
    property string browserUrl: OverlayCenter.browserUrl
    signal closed()

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: "该功能使用手机或Pad体验更佳"

    QUROBackdropFilterBlur {
        objectName: "downloadGuideBackdrop"
        source: root.backdropSource
        onTapped: root.closed()
    }

    Rectangle {
        objectName: "downloadGuidePanel"
        anchors.centerIn: parent
        width: 420
        height: 420
        radius: 10
        color: "black"

        // Keeps taps on the panel from closing the guide.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }

        Column {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 0

            Item { width: 1; height: 10 }

            Image {
                id: background
                anchors.horizontalCenter: parent.horizontalCenter
                width: 250
                height: 240
                source: "assets/images/qrcode-bg.svg"
                sourceSize: Qt.size(250, 240)

                Image {
                    objectName: "downloadGuideQr"
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "App 下载二维码"
                    anchors.top: parent.top
                    anchors.topMargin: 70
                    anchors.right: parent.right
                    anchors.rightMargin: 13
                    width: 150
                    height: 150
                    sourceSize: Qt.size(150, 150)
                    source: "image://qr/" + encodeURIComponent(root.downloadUrl)
                }
            }

            Item { width: 1; height: 5 }

            Text {
                objectName: "downloadGuideText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "该功能使用手机或Pad体验更佳\n扫描二维码"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: "white"
                font.pixelSize: 13
            }

            Item { width: 1; height: 20 }

            Rectangle {
                objectName: "downloadGuideBrowserButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.browserUrl.length > 0
                width: browserText.implicitWidth + 40
                height: 36
                radius: 18
                color: browserArea.containsMouse ? "#3a8ee6" : "#2196f3"

                Text {
                    id: browserText
                    anchors.centerIn: parent
                    text: "在浏览器中打开"
                    color: "white"
                    font.pixelSize: 14
                }

                MouseArea {
                    id: browserArea
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "在浏览器中打开"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        OverlayCenter.openInBrowser()
                        root.closed()
                    }
                }
            }
        }
    }
}
