import QtQuick
import Zurma.Shell
import Zurma.UISection

// Works submitted to activities: tall covers with the author and likes.
Column {
    id: root
    objectName: "QUROGlobalSectionShowBaby"

    property QUROGlobalSectionShowBabyViewModel viewModel

    topPadding: 10
    spacing: 10

    Text {
        objectName: "sectionTitle"
        text: root.viewModel ? root.viewModel.sectionTitle : ""
        Accessible.role: Accessible.Heading
        Accessible.name: text
        color: QUROThemeManager.fontColor
        font.pixelSize: 20
        font.bold: true
    }

    HorizontalRow {
        objectName: "showBabyList"
        width: root.width
        height: 380
        model: root.viewModel ? root.viewModel.items : []

        delegate: Item {
            id: card
            objectName: "showBabyCard"
            required property int index
            required property string imageUrl
            required property string userIcon
            required property string userName
            required property var likes
            width: 220
            height: 295 + 10 + 45 + 20

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.viewModel.cardClicked(card.index)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: card.userName
                Accessible.onPressAction: root.viewModel.cardClicked(card.index)
            }

            Column {
                x: 10
                width: 200
                spacing: 10

                Item {
                    width: 200
                    height: 295
                    clip: true

                    NetworkImage {
                        width: 200
                        height: 300
                        radius: 20
                        source: ImageSuffix.smallCard(card.imageUrl)
                        fillMode: Image.PreserveAspectCrop
                    }
                }

                Item {
                    width: 200
                    height: 45

                    Row {
                        spacing: 10
                        anchors.verticalCenter: parent.verticalCenter

                        NetworkImage {
                            width: 45
                            height: 45
                            radius: 22.5
                            source: card.userIcon
                            fillMode: Image.PreserveAspectCrop
                        }

                        Text {
                            objectName: "showBabyUser"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, 100)
                            text: card.userName
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 16
                            elide: Text.ElideRight
                        }
                    }

                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            source: "assets/images/icon_heart_grey.svg"
                            sourceSize: Qt.size(18, 18)
                        }

                        Text {
                            objectName: "showBabyLikes"
                            anchors.verticalCenter: parent.verticalCenter
                            text: String(card.likes)
                            color: QUROThemeManager.fontSecondaryColor
                            font.pixelSize: 14
                        }

                        TapHandler {
                            onTapped: console.log("clickMore--")
                        }
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: "点赞 " + card.likes
                    }
                }
            }
        }
    }
}
