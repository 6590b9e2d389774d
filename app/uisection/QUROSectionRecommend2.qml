import QtQuick
import Zurma.Shell
import Zurma.UISection

// Member recommendations with the user card at the left of the row.
Column {
    id: root
    objectName: "QUROSectionRecommend2"

    property QUROSectionRecommendViewModel viewModel
    readonly property var user: viewModel && viewModel.hasVipMessage ? viewModel.vipMessage : null

    topPadding: 10
    spacing: 10

    Text {
        objectName: "sectionTitle"
        leftPadding: 13
        text: root.viewModel ? root.viewModel.sectionTitle : ""
        Accessible.role: Accessible.Heading
        Accessible.name: text
        color: QUROThemeManager.fontColor
        font.pixelSize: 20
        font.bold: true
    }

    Row {
        width: root.width
        height: 315

        Item {
            width: 200
            height: parent.height

            Rectangle {
                objectName: "userCard"
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 25
                visible: root.user !== null
                color: QUROThemeManager.backgroundColor
                radius: 10

                Column {
                    anchors.fill: parent
                    readonly property real gap: Math.max(0, (height - avatar.height - names.height - notice.height) / 4)
                    topPadding: gap
                    spacing: gap

                    Item {
                        id: avatar
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 80
                        height: 80

                        Image {
                            objectName: "userAvatarPlaceholder"
                            anchors.fill: parent
                            visible: root.user !== null && root.user.userIcon.length === 0
                            source: "assets/images/defaultImage.svg"
                            sourceSize: Qt.size(80, 80)
                            fillMode: Image.PreserveAspectCrop
                        }

                        NetworkImage {
                            objectName: "userAvatar"
                            anchors.fill: parent
                            visible: root.user !== null && root.user.userIcon.length > 0
                            source: root.user ? root.user.userIcon : ""
                            radius: 40
                            fillMode: Image.PreserveAspectCrop
                        }
                    }

                    Column {
                        id: names
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 5

                        Text {
                            objectName: "userName"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.user ? root.user.babyName : ""
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 18
                        }

                        Text {
                            objectName: "userVipMessage"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.user ? root.user.vipMessage : ""
                            color: QUROThemeManager.fontSecondaryColor
                            font.pixelSize: 14
                        }
                    }

                    NetworkImage {
                        id: notice
                        objectName: "userNotice"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 150
                        height: 60
                        source: root.user ? root.user.noticeImageUrl : ""
                        placeholder: "banner"
                        fillMode: Image.PreserveAspectFit

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.viewModel.noticeClicked()
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Button
                            Accessible.name: "会员通知"
                            Accessible.onPressAction: root.viewModel.noticeClicked()
                        }
                    }
                }
            }
        }

        RecommendRow {
            width: parent.width - 200
            viewModel: root.viewModel
            singleLinePill: true
        }
    }
}
