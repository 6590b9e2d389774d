import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Zurma.Shell
import Zurma.UISection
import Zurma.Mine

// The personal centre: user block, counts, function grids, watch history.
Rectangle {
    id: page
    objectName: "QUROMineScreenPadPage"

    property var pageArguments
    property QUROMineIpadViewModel viewModel: QUROMineIpadViewModel {}
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real windowHeight: Window.height > 0 ? Window.height : height
    readonly property bool landscape: windowHeight < windowWidth

    // Back on screen (a page above it closed, its tab chosen again): the
    // watch history may have grown meanwhile.
    property bool shownBefore: false
    onVisibleChanged: {
        if (visible && shownBefore)
            viewModel.refreshWatchHistory()
        shownBefore = shownBefore || visible
    }

    function tap(grid, index) {
        viewModel.tapItem(grid, index, page.Navigation.navigator)
    }

    color: QUROThemeManager.backgroundColor

    Connections {
        target: page.viewModel
        function onSignOutRequested() { signOutDialog.open() }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: flick.width

            // Top block.
            Item {
                width: parent.width
                height: Math.max(userColumn.implicitHeight, page.landscape ? topGridBeside.implicitHeight : 0) + 40

                Column {
                    id: userColumn
                    x: 20
                    y: 20
                    width: 260
                    spacing: 10

                    Row {
                        spacing: 12
                        Rectangle {
                            objectName: "mineAvatar"
                            width: 88
                            height: 88
                            radius: 44
                            clip: true
                            color: "#F2D8C4"
                            NetworkImage {
                                anchors.fill: parent
                                radius: 44
                                visible: page.viewModel.avatar !== ""
                                source: page.viewModel.avatar
                            }
                            Image {
                                anchors.fill: parent
                                visible: page.viewModel.avatar === ""
                                source: "assets/images/defaultImage.svg"
                            }
                            TouchArea {
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: "宝宝头像"
                                cursorShape: Qt.PointingHandCursor
                                onClicked: page.viewModel.tapAvatar()
                            }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            Text {
                                objectName: "mineBabyName"
                                text: page.viewModel.babyName
                                color: QUROThemeManager.fontColor
                                font.pixelSize: 16
                                TouchArea {
                                    Accessible.role: Accessible.Button
                                    Accessible.name: page.viewModel.babyName
                                    onClicked: page.viewModel.tapAvatar()
                                }
                            }
                            Text {
                                objectName: "mineIdLine"
                                visible: page.viewModel.signedIn
                                text: page.viewModel.idLine
                                color: QUROThemeManager.fontColor
                                font.pixelSize: 11
                            }
                            Rectangle {
                                objectName: "mineMemberButton"
                                visible: page.viewModel.signedIn
                                width: memberText.implicitWidth + 30
                                height: 30
                                radius: 15
                                color: QUROThemeManager.cardBackgroundColor
                                Text {
                                    id: memberText
                                    anchors.centerIn: parent
                                    text: page.viewModel.memberButtonText
                                    color: "#F5C36B"
                                    font.pixelSize: 14
                                }
                                TouchArea {
                                    cursorShape: Qt.PointingHandCursor
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: page.viewModel.memberButtonText || "开通会员"
                                    onClicked: page.viewModel.tapMemberButton()
                                }
                            }
                        }
                    }
                    Text {
                        width: parent.width
                        text: "这位神秘的宝宝，还没有个性签名"
                        color: QUROThemeManager.fontSecondaryColor
                        font.pixelSize: 14
                        wrapMode: Text.WordWrap
                    }
                }

                FunctionGridCard {
                    id: topGridBeside
                    objectName: "topFunctionsBeside"
                    visible: page.landscape
                    transparent: true
                    x: 300
                    y: 20
                    // The page is narrower than the window by the tab column: measure it.
                    width: Math.max(0, page.width - 280 - (PlatformInfo.isDesktopApp ? 120 : 0) - 20)
                    grid: page.viewModel.topFunctions
                    onCellTapped: index => page.tap(grid, index)
                }

                Item {
                    objectName: "mineScanButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    y: 20
                    width: 100
                    height: 74
                    Image {
                        anchors.centerIn: parent
                        width: 25
                        height: 25
                        source: "assets/images/icon_HD_homeTop_qr.svg"
                        sourceSize: Qt.size(50, 50)
                    }
                    TouchArea {
                        cursorShape: Qt.PointingHandCursor
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: "扫一扫"
                        onClicked: page.viewModel.tapScan()
                    }
                }
            }

            // Counts.
            Item {
                width: parent.width
                height: countsCard.visible ? countsCard.height : 0
                Rectangle {
                    id: countsCard
                    objectName: "mineCountsCard"
                    visible: page.viewModel.counts.items.count > 0
                    x: 20
                    width: parent.width - 40
                    height: 70
                    radius: 7
                    color: QUROThemeManager.cardBackgroundColor
                    Row {
                        anchors.fill: parent
                        Repeater {
                            model: page.viewModel.counts.items
                            delegate: Item {
                                required property int index
                                required property string label
                                required property var count
                                objectName: "countCell_" + label
                                width: Math.min(page.windowWidth / 4, countsCard.width / 4)
                                height: 70
                                Row {
                                    anchors.centerIn: parent
                                    Text {
                                        anchors.baseline: countText.baseline
                                        text: label + "："
                                        color: QUROThemeManager.fontColor
                                        font.pixelSize: 18
                                    }
                                    Text {
                                        id: countText
                                        objectName: "countValue"
                                        text: count
                                        color: QUROThemeManager.fontSecondaryColor
                                        font.pixelSize: 20
                                    }
                                }
                                TouchArea {
                                    cursorShape: Qt.PointingHandCursor
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: label + "：" + count
                                    onClicked: page.tap(page.viewModel.counts, index)
                                }
                            }
                        }
                    }
                }
            }

            // What did not load, with "重新加载".
            LoadStateView {
                objectName: "mineLoadState"
                width: parent.width
                height: visible ? 130 : 0
                loadState: page.viewModel.loadState
                contentShown: true
                textColor: QUROThemeManager.fontColor
            }

            Item {
                width: parent.width
                height: topCard.visible ? topCard.height + 10 : 0
                FunctionGridCard {
                    id: topCard
                    objectName: "topFunctionsCard"
                    visible: !page.landscape
                    x: 20
                    y: 10
                    width: parent.width - 40
                    height: implicitHeight
                    grid: page.viewModel.topFunctions
                    onCellTapped: index => page.tap(grid, index)
                }
            }

            Item {
                width: parent.width
                height: historyCard.visible ? historyCard.height + 10 : 0
                Rectangle {
                    id: historyCard
                    objectName: "mineHistoryCard"
                    visible: page.viewModel.history !== null
                    x: 20
                    y: 10
                    width: parent.width - 40
                    height: historyRow.implicitHeight
                    radius: 7
                    color: QUROThemeManager.cardBackgroundColor
                    clip: true
                    QUROGlobalSectionTemplateProgramme {
                        id: historyRow
                        width: parent.width
                        height: implicitHeight
                        color: "transparent"
                        viewModel: page.viewModel.history
                    }
                }
            }

            Repeater {
                model: [page.viewModel.orders, page.viewModel.services]
                delegate: Item {
                    required property var modelData
                    width: column.width
                    height: card.height + 10
                    FunctionGridCard {
                        id: card
                        objectName: "gridCard_" + modelData.title
                        x: 20
                        y: 10
                        width: parent.width - 40
                        height: implicitHeight
                        grid: modelData
                        onCellTapped: index => page.tap(grid, index)
                        onMoreTapped: page.viewModel.tapMore(grid)
                    }
                }
            }
        }
    }

    // A rounded button in the client's colours; the primary one is yellow.
    component DialogButton: Button {
        id: dialogButton
        property bool primary: false
        width: 110
        height: 44
        contentItem: Text {
            text: dialogButton.text
            color: dialogButton.primary ? "#4A2C00" : "white"
            font.pixelSize: 15
            font.bold: dialogButton.primary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        background: Rectangle {
            radius: height / 2
            color: dialogButton.primary ? (dialogButton.hovered ? "#FFD560" : "#FFC83D")
                                        : (dialogButton.hovered ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(1, 1, 1, 0.18))
        }
    }

    Dialog {
        id: signOutDialog
        objectName: "signOutDialog"
        anchors.centerIn: parent
        modal: true
        width: 320
        title: "提示"
        // The page behind is out of a screen reader's reach while it is open.
        onVisibleChanged: OverlayCenter.pageDialogOpen = visible
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
        background: Rectangle { color: "#2a2d36"; radius: 10 }
        header: Text {
            text: signOutDialog.title
            color: "white"
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            topPadding: 16
        }
        contentItem: Text {
            text: "您确定要退出登录？"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "white"
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            topPadding: 10
            bottomPadding: 10
        }
        footer: Row {
            spacing: 20
            leftPadding: 40
            bottomPadding: 16
            DialogButton {
                objectName: "signOutCancel"
                text: "取消"
                onClicked: signOutDialog.close()
            }
            DialogButton {
                objectName: "signOutConfirm"
                text: "确定"
                primary: true
                onClicked: {
                    signOutDialog.close()
                    page.viewModel.signOut()
                }
            }
        }
    }
}
