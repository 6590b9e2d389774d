import QtQuick
import QtQuick.Controls
import Zurma.Home
import Zurma.Player
import Zurma.Shell
import Zurma.UISection

// The top bar over the tab content: back, search field, parental entry and avatar.
Item {
    id: root

    signal openMine()
    signal showLogin()

    height: 70

    // The controls sit on dark pills, so their white text stays readable
    // over any page content, light banners included.
    readonly property color backdrop: Qt.rgba(0, 0, 0, 0.6)
    readonly property color backdropHovered: Qt.rgba(0, 0, 0, 0.75)
    // The pills' height: a finger's size in the touch form factor.
    readonly property real pillHeight: FormFactor.touch ? 44 : 30

    HomeTopBarState {
        id: topbarState
        onOpenMine: root.openMine()
        onShowLogin: root.showLogin()
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: topbarState.backVisible
        width: backText.implicitWidth + 24
        height: root.pillHeight
        radius: height / 2
        color: root.backdrop

        Text {
            id: backText
            objectName: "topBarBack"
            anchors.centerIn: parent
            text: "返回"
            color: "white"
            font.pixelSize: 16
        }

        MouseArea {
            anchors.fill: parent
            onClicked: topbarState.back()
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "返回"
            Accessible.onPressAction: topbarState.back()
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20

        TextField {
            id: searchField
            objectName: "topBarSearch"
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: root.pillHeight
            placeholderText: "搜索"
            Accessible.name: "搜索"
            placeholderTextColor: Qt.rgba(1, 1, 1, 0.9)
            color: "white"
            font.pixelSize: 14
            rightPadding: 30
            background: Rectangle {
                radius: height / 2
                color: root.backdrop
                border.width: searchField.activeFocus ? 1 : 0
                border.color: "yellow"
            }
            onAccepted: topbarState.search(text)

            // The magnifier at the right end.
            Item {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16

                Rectangle {
                    width: 11
                    height: 11
                    radius: 5.5
                    color: "transparent"
                    border.color: "white"
                    border.width: 2
                }
                Rectangle {
                    x: 10
                    y: 9
                    width: 2
                    height: 7
                    rotation: -45
                    color: "white"
                }
            }
        }

        Rectangle {
            objectName: "topBarParental"
            anchors.verticalCenter: parent.verticalCenter
            width: parentalText.implicitWidth + 24
            height: root.pillHeight
            radius: height / 2
            color: parentalArea.containsMouse ? root.backdropHovered : root.backdrop
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "家长模式"
            Accessible.onPressAction: OverlayCenter.showParentalSettings()
            Keys.onSpacePressed: OverlayCenter.showParentalSettings()

            Text {
                id: parentalText
                anchors.centerIn: parent
                text: "家长模式"
                color: "white"
                font.pixelSize: 14
            }

            MouseArea {
                id: parentalArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: OverlayCenter.showParentalSettings()
            }
        }

        NetworkImage {
            objectName: "topBarAvatar"
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 17
            source: topbarState.avatarUrl
            fillMode: Image.PreserveAspectCrop

            TouchArea {
                cursorShape: Qt.PointingHandCursor
                onClicked: topbarState.tapAvatar()
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "个人中心"
                Accessible.onPressAction: topbarState.tapAvatar()
            }
        }
    }
}
