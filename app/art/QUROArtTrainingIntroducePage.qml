import QtQuick
import QtQuick.Window
import Zurma.Shell
import Zurma.Art
import Zurma.UISection

// An organisation's introduction and its environment pictures.
Rectangle {
    id: root
    objectName: "QUROArtTrainingIntroducePage"

    property var pageArguments: ({})
    readonly property alias viewModel: introduce
    readonly property real windowWidth: Window.width > 0 ? Window.width : width

    color: QUROThemeManager.backgroundColor

    QUROArtTrainingIntroduceViewModel {
        id: introduce
    }

    Component.onCompleted: introduce.excuteInit(pageArguments ? pageArguments : {})

    ArtPageTopBar {
        id: topBar
        title: "机构介绍"
        color: QUROThemeManager.cardBackgroundColor
    }

    LoadStateView {
        objectName: "artIntroduceLoading"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        loadState: introduce.loadState
        loadingText: "数据加载中~"
        textColor: QUROThemeManager.fontColor
    }

    Flickable {
        objectName: "artIntroduceList"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: introduce.loaded
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width

            ArtCard {
                objectName: "artIntroduceHeader"

                Row {
                    width: parent.width
                    spacing: 16

                    NetworkImage {
                        width: 120
                        height: 120
                        radius: 6
                        source: introduce.orgLogo
                        fillMode: Image.PreserveAspectCrop
                    }

                    Column {
                        width: Math.min(parent.width - 136, root.windowWidth * 0.73)
                        spacing: 12

                        Row {
                            spacing: 12

                            Rectangle {
                                objectName: "artIntroduceAll"
                                width: allText.implicitWidth + 20
                                height: 35
                                radius: 4
                                color: "#ffd100"

                                Text {
                                    id: allText
                                    anchors.centerIn: parent
                                    text: "全部"
                                    color: "black"
                                    font.pixelSize: 16
                                    font.bold: true
                                }

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: ArtActions.openSearch()
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: "全部机构"
                                    Accessible.onPressAction: ArtActions.openSearch()
                                }
                            }

                            Text {
                                objectName: "artIntroduceName"
                                anchors.verticalCenter: parent.verticalCenter
                                text: introduce.orgName
                                color: QUROThemeManager.fontColor
                                font.pixelSize: 20
                                font.bold: true
                            }
                        }

                        Text {
                            width: parent.width
                            text: introduce.addrDetail
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 16
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            ArtCard {
                Text {
                    text: "机构介绍"
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 20
                    font.bold: true
                }

                Text {
                    objectName: "artIntroduceText"
                    width: Math.min(parent.width, root.windowWidth - 60)
                    text: introduce.orgIntro
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                }
            }

            ArtCard {
                objectName: "artIntroducePictures"
                color: "#3e3d42"
                bottomPadding: 0

                Text {
                    text: "环境展示"
                    color: "white"
                    font.pixelSize: 20
                    font.bold: true
                }

                Column {
                    width: parent.width
                    spacing: 10
                    bottomPadding: 20

                    Repeater {
                        model: introduce.pictures

                        delegate: NetworkImage {
                            objectName: "artEnvironmentPicture"
                            required property string modelData
                            width: parent.width
                            height: root.windowWidth / 2
                            radius: 6
                            source: modelData
                            fillMode: Image.PreserveAspectCrop
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 50
            }
        }
    }
}
