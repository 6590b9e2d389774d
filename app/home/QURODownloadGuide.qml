import QtQuick
import Zurma.Shell

// Asks the user to continue on the phone: the app-download QR code over a
// blurred window.
Item {
    id: root

    property Item backdropSource
    property string downloadUrl
    signal closed()

    anchors.fill: parent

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
        MouseArea { anchors.fill: parent }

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
                color: "white"
                font.pixelSize: 13
            }
        }
    }
}
