import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.UISection
import Zurma.Mine

// The coin ledger with its filter tabs.
Rectangle {
    id: page
    objectName: "QUROCoinsDetailPage"

    property var pageArguments
    property QUROCoinsDetailViewModel viewModel: QUROCoinsDetailViewModel {}

    color: "#ffeded"

    CoinsTopBar {
        id: topBar
        width: parent.width
        color: "#F77032"
        title: "祖尔玛币明细"
        onBack: page.Navigation.back()
    }

    LoadStateView {
        objectName: "coinsLoadingText"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        loadState: page.viewModel.loadState
        loadingText: "加载数据..."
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
        contentHeight: body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: body
            width: flick.width
            height: 210 + ledgerCard.height + 50

            NetworkImage {
                width: parent.width
                height: 400
                source: page.viewModel.headerImage
                fillMode: Image.PreserveAspectCrop
                placeholder: "banner"
            }

            Item {
                x: 40
                y: 50
                width: 150
                height: 60
                Image {
                    anchors.fill: parent
                    source: "assets/images/coins/zurmacoins_useable2.svg"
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
                objectName: "ruleButton"
                anchors.right: parent.right
                anchors.rightMargin: -5
                y: 13
                width: 82
                height: 31
                radius: 15
                source: page.viewModel.ruleImage
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.viewModel.tapButton("rule")
                }
            }

            Row {
                x: 10
                y: 160
                spacing: 10
                Repeater {
                    model: [["openvip", page.viewModel.vipImage], ["lottery", page.viewModel.lotteryImage]]
                    delegate: NetworkImage {
                        required property var modelData
                        objectName: modelData[0] + "Button"
                        width: 98
                        height: 36
                        radius: 18
                        source: modelData[1]
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.viewModel.tapButton(modelData[0])
                        }
                    }
                }
            }

            Rectangle {
                id: ledgerCard
                x: 10
                y: 210
                width: parent.width - 20
                height: ledgerColumn.implicitHeight + 20
                color: "white"
                border.color: "#FFA59A"
                border.width: 3
                radius: 10

                Column {
                    id: ledgerColumn
                    x: 12
                    y: 10
                    width: parent.width - 24

                    Row {
                        width: parent.width
                        height: 50
                        Repeater {
                            model: page.viewModel.tabs
                            delegate: Item {
                                required property int index
                                required property string title
                                required property bool selected
                                objectName: "ledgerTab_" + title
                                width: ledgerColumn.width / 3
                                height: 50
                                Text {
                                    anchors.centerIn: parent
                                    text: title
                                    color: "black"
                                    font.pixelSize: 18
                                }
                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 4
                                    visible: selected
                                    width: 70
                                    height: 5
                                    color: "#ffdec8"
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: page.viewModel.clickTitleItem(index)
                                }
                            }
                        }
                    }

                    Repeater {
                        model: page.viewModel.ledger
                        delegate: Item {
                            required property int index
                            required property string description
                            required property string date
                            required property string variate
                            objectName: "ledgerRow_" + index
                            width: ledgerColumn.width
                            height: 90
                            Column {
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                Text { text: description; color: "#333333"; font.pixelSize: 16 }
                                Text { text: date; color: "#8D8D8D"; font.pixelSize: 12 }
                            }
                            Rectangle {
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: variateRow.implicitWidth + 16
                                height: 28
                                radius: 20
                                color: "#fef6ef"
                                Row {
                                    id: variateRow
                                    anchors.centerIn: parent
                                    spacing: 3
                                    Image {
                                        width: 20
                                        height: 20
                                        source: "assets/images/coins/zurmacoins.svg"
                                        sourceSize: Qt.size(40, 40)
                                    }
                                    Text {
                                        objectName: "ledgerVariate"
                                        text: variate
                                        color: "#FFA59A"
                                        font.pixelSize: 14
                                        font.bold: true
                                    }
                                }
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: "#f5e6dc"
                            }
                        }
                    }
                }
            }
        }
    }
}
