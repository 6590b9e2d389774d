import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.UISection
import Zurma.Mine

// The coins task centre: balance, sign-in week, tasks and layout buttons.
Rectangle {
    id: page
    objectName: "QUROZurmaCoinsTaskCenterPage"

    property var pageArguments
    property QUROZurmaCoinsTaskCenterViewModel viewModel: QUROZurmaCoinsTaskCenterViewModel {}

    color: "#ffeded"

    CoinsTopBar {
        id: topBar
        width: parent.width
        color: "#FF4C58"
        title: "祖尔玛币任务中心"
        onBack: page.Navigation.back()
    }

    LoadStateView {
        objectName: "coinsLoadingText"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        loadState: page.viewModel.loadState
        loadingText: "加载数据.."
        textColor: "#333333"
        fontSize: 16
    }

    Flickable {
        id: flick
        visible: page.viewModel.loaded
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            width: flick.width
            spacing: 10

            Item {
                width: parent.width
                height: 400

                NetworkImage {
                    anchors.fill: parent
                    source: page.viewModel.headerImage
                    fillMode: Image.PreserveAspectCrop
                    placeholder: "banner"
                }

                Column {
                    x: 40
                    y: 50
                    spacing: 10
                    Item {
                        width: 150
                        height: 60
                        Image {
                            anchors.fill: parent
                            source: "assets/images/coins/zurmacoins_useable_bg.svg"
                            sourceSize: Qt.size(300, 120)
                        }
                        Text {
                            objectName: "coinsBalance"
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -8
                            text: page.viewModel.balance
                            color: "white"
                            font.pixelSize: 44
                        }
                    }
                    NetworkImage {
                        objectName: "exchangeButton"
                        width: 110
                        height: 40
                        radius: 20
                        source: page.viewModel.exchangeImage
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.viewModel.tapButton("exchange", page.Navigation.navigator)
                        }
                    }
                }

                NetworkImage {
                    objectName: "detailButton"
                    anchors.right: parent.right
                    anchors.rightMargin: -5
                    y: 13
                    width: 82
                    height: 31
                    radius: 15
                    source: page.viewModel.detailImage
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.viewModel.tapButton("detail", page.Navigation.navigator)
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 10
                    height: 170
                    color: "white"
                    border.color: "#FFA59A"
                    border.width: 3
                    radius: 9

                    Text {
                        x: 16
                        y: 10
                        text: "每日签到赢祖尔玛币"
                        color: "#F58677"
                        font.pixelSize: 18
                    }

                    ListView {
                        objectName: "signinList"
                        x: 10
                        y: 48
                        width: parent.width - 20
                        height: 110
                        orientation: ListView.Horizontal
                        spacing: 8
                        clip: true
                        model: page.viewModel.signins
                        delegate: Item {
                            id: slot
                            required property int index
                            required property string weekday
                            required property bool completed
                            required property bool tomorrow
                            required property string label
                            required property string labelColor
                            required property int labelSize
                            objectName: "signinSlot_" + index
                            width: Math.max(70, (ListView.view.width - 6 * 8) / 7)
                            height: 110

                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: slot.tomorrow
                                width: 39
                                height: 18
                                z: 1
                                source: "assets/images/coins/zurmacoins_tomorrow_reciver.svg"
                                sourceSize: Qt.size(78, 36)
                            }
                            Rectangle {
                                y: 14
                                width: parent.width
                                height: 83
                                radius: 6
                                color: slot.completed ? "#fceee3" : "white"
                                border.color: "#f3e1d6"
                                Column {
                                    anchors.centerIn: parent
                                    spacing: 3
                                    Text {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: slot.weekday
                                        color: "#808080"
                                        font.pixelSize: 14
                                    }
                                    Image {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 30
                                        height: 30
                                        source: slot.completed ? "assets/images/coins/zurmacoins_receive.svg"
                                                               : "assets/images/coins/zurmacoins.svg"
                                        sourceSize: Qt.size(60, 60)
                                    }
                                    Text {
                                        objectName: "signinLabel"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        visible: !slot.completed
                                        text: slot.label
                                        color: slot.labelColor
                                        font.pixelSize: slot.labelSize
                                    }
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: page.viewModel.tapSignin(slot.index)
                            }
                        }
                    }
                }
            }

            NetworkImage {
                objectName: "bannerButton"
                x: 10
                width: parent.width - 20
                height: width * 0.25
                radius: 10
                placeholder: "banner"
                source: page.viewModel.bannerImage
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.viewModel.tapButton("banner", page.Navigation.navigator)
                }
            }

            Rectangle {
                x: 10
                width: parent.width - 20
                height: taskColumn.implicitHeight + 20
                color: "white"
                border.color: "#FFA59A"
                border.width: 3
                radius: 10

                Column {
                    id: taskColumn
                    x: 12
                    y: 10
                    width: parent.width - 24
                    Text {
                        height: 36
                        verticalAlignment: Text.AlignVCenter
                        text: "今日任务"
                        color: "#FFA59A"
                        font.pixelSize: 18
                    }
                    Repeater {
                        model: page.viewModel.tasks
                        delegate: Item {
                            id: task
                            required property int index
                            required property string typeImage
                            required property string image
                            required property string title
                            required property string subTitle
                            required property var reward
                            required property bool completed
                            objectName: "taskRow_" + index
                            width: taskColumn.width
                            height: 83

                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 6
                                radius: 8
                                color: "#fffaf7"
                                Row {
                                    x: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 10
                                    Column {
                                        spacing: 2
                                        NetworkImage { width: 60; height: 14; source: task.typeImage }
                                        NetworkImage { x: 11; width: 38; height: 38; radius: 6; source: task.image }
                                    }
                                    Column {
                                        anchors.verticalCenter: parent.verticalCenter
                                        Text {
                                            width: 130
                                            text: task.title
                                            color: "#333333"
                                            font.pixelSize: 16
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                        }
                                        Text {
                                            text: task.subTitle
                                            color: "#8D8D8D"
                                            font.pixelSize: 12
                                        }
                                    }
                                }
                                Column {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 4
                                    Rectangle {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: rewardRow.implicitWidth + 16
                                        height: 24
                                        radius: 20
                                        color: "#fef6ef"
                                        Row {
                                            id: rewardRow
                                            anchors.centerIn: parent
                                            spacing: 3
                                            Image {
                                                width: 20
                                                height: 20
                                                source: "assets/images/coins/zurmacoins.svg"
                                                sourceSize: Qt.size(40, 40)
                                            }
                                            Text {
                                                text: "+" + task.reward
                                                color: "#FFA59A"
                                                font.pixelSize: 14
                                                font.bold: true
                                            }
                                        }
                                    }
                                    Image {
                                        width: 80
                                        height: 26
                                        source: task.completed ? "assets/images/coins/zurmacoins_finished.svg"
                                                               : "assets/images/coins/zurmacoins_go.svg"
                                        sourceSize: Qt.size(160, 52)
                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: page.viewModel.tapTask(task.index)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            NetworkImage {
                objectName: "bottomButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 218
                height: 60
                radius: 30
                source: page.viewModel.bottomImage
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.viewModel.tapButton("bottom", page.Navigation.navigator)
                }
            }
            Item { width: 1; height: 50 }
        }
    }

    QUROPopSigninSuccessHint {
        anchors.fill: parent
        visible: page.viewModel.popupVisible
        reward: page.viewModel.tomorrowReward
        onClosed: page.viewModel.closePopup()
    }
}
