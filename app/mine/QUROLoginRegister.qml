import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Mine

// The sign-in dialog: a blurred backdrop (tap closes) and a 500 x 400 black
// panel with a small page stack and the three agreement links.
Item {
    id: dialog
    objectName: "loginRegister"

    property var pageArguments
    // What the backdrop blurs: the page behind the dialog (never the dialog itself).
    property Item backdropSource: null
    signal closed()

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: "登录"

    AgreementLinks {
        id: agreements
    }

    QUROBackdropFilterBlur {
        objectName: "loginBackdrop"
        source: dialog.backdropSource
        onTapped: dialog.closed()
    }

    // Route names of the dialog's own stack; unknown names show the scan page.
    function pageFor(name) {
        if (name === "/phonenumber")
            return phonePage
        if (name === "/login")
            return passwordPage
        return scanPage
    }

    function open(name) {
        pages.push(pageFor(name))
    }

    Rectangle {
        objectName: "loginPanel"
        anchors.centerIn: parent
        width: 500
        height: 400
        radius: 15
        color: "black"
        clip: true

        StackView {
            id: pages
            objectName: "loginPages"
            anchors.fill: parent
            anchors.bottomMargin: 40
            initialItem: dialog.pageFor("/scancode")
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            spacing: 24
            Repeater {
                model: agreements.titles
                Text {
                    id: link
                    required property int index
                    required property string modelData
                    objectName: "agreementLink_" + index
                    text: modelData
                    color: "#69f0ae"
                    font.pixelSize: 13
                    font.underline: linkArea.containsMouse

                    TouchArea {
                        id: linkArea
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: agreements.open(link.index)
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Link
                        Accessible.name: link.modelData
                        Accessible.onPressAction: agreements.open(link.index)
                    }
                }
            }
        }
    }

    Component {
        id: scanPage
        QUROScanCodeLogin {
            onSucceeded: dialog.closed()
            onNavigate: (name) => dialog.open(name)
        }
    }
    Component {
        id: phonePage
        QUROPhoneNumberLogin {
            onSucceeded: dialog.closed()
            onNavigate: (name) => dialog.open(name)
            onBack: pages.pop()
        }
    }
    Component {
        id: passwordPage
        QUROPWDLogin {
            onSucceeded: dialog.closed()
            onBack: pages.pop()
        }
    }
}
