import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Settings

// 设置: playback choices, the picture cache and the downloads' room, the
// service hosts and version, the licences of the shipped libraries, and
// "退出登录".
Rectangle {
    id: page
    objectName: "SettingsPage"

    property var pageArguments
    property SettingsViewModel viewModel: SettingsViewModel {}

    color: QUROThemeManager.backgroundColor
    Accessible.role: Accessible.Pane
    Accessible.name: "设置"

    // The page shows again: the cache may have grown meanwhile.
    onVisibleChanged: if (visible) viewModel.measureCache()

    // A titled card of rows.
    component Card: Rectangle {
        id: card
        property string title
        default property alias rows: cardRows.data
        width: parent.width
        height: cardRows.implicitHeight + 56
        radius: 8
        color: QUROThemeManager.cardBackgroundColor
        Text {
            x: 20
            y: 14
            text: card.title
            color: QUROThemeManager.fontColor
            font.pixelSize: 18
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Column {
            id: cardRows
            x: 20
            y: 46
            width: parent.width - 40
            spacing: 4
        }
    }

    // A label at the left and its value or control at the right.
    component SettingRow: Item {
        id: settingRow
        property string label
        default property alias value: valueBox.data
        width: parent.width
        height: Math.max(44, valueBox.childrenRect.height + 8)
        Text {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            text: settingRow.label
            color: QUROThemeManager.fontColor
            font.pixelSize: 15
        }
        Item {
            id: valueBox
            anchors.left: labelText.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: childrenRect.height
        }
    }

    // One choice of a row of choices.
    component Chip: Rectangle {
        id: chip
        property string text
        property bool chosen: false
        signal picked()
        width: chipText.implicitWidth + 28
        height: 32
        radius: 16
        color: chosen ? "#FFC83D" : Qt.rgba(1, 1, 1, 0.10)
        border.color: chipArea.activeFocus ? "white" : "transparent"
        border.width: 2
        Text {
            id: chipText
            anchors.centerIn: parent
            text: chip.text
            color: chip.chosen ? "#4A2C00" : QUROThemeManager.fontColor
            font.pixelSize: 14
            font.bold: chip.chosen
            Accessible.ignored: true
        }
        TouchArea {
            id: chipArea
            cursorShape: Qt.PointingHandCursor
            activeFocusOnTab: true
            Accessible.role: Accessible.RadioButton
            Accessible.name: chip.text
            Accessible.checkable: true
            Accessible.checked: chip.chosen
            onClicked: chip.picked()
        }
    }

    // A rounded text button; the primary one is yellow.
    component PillButton: Button {
        id: pill
        property bool primary: false
        height: 36
        width: Math.max(110, pillText.implicitWidth + 32)
        Accessible.name: text
        contentItem: Text {
            id: pillText
            text: pill.text
            color: pill.primary ? "#4A2C00" : "white"
            font.pixelSize: 14
            font.bold: pill.primary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        background: Rectangle {
            radius: height / 2
            color: pill.primary ? (pill.hovered ? "#FFD560" : "#FFC83D")
                                : (pill.hovered ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(1, 1, 1, 0.18))
            border.color: pill.visualFocus ? "white" : "transparent"
            border.width: 2
        }
    }

    component ValueText: Text {
        width: parent.width
        color: QUROThemeManager.fontSecondaryColor
        font.pixelSize: 14
        elide: Text.ElideMiddle
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    PageAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        onBackClicked: page.Navigation.back()

        Text {
            anchors.centerIn: parent
            text: "设置"
            color: QUROThemeManager.fontColor
            font.pixelSize: 18
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Flickable {
        id: flick
        objectName: "settingsContent"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: page.viewModel.loadState.status === LoadState.Loaded
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: cards.implicitHeight + 40
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: cards
            x: 20
            y: 20
            width: Math.min(flick.width - 40, 860)
            spacing: 16

            Card {
                title: "播放"
                SettingRow {
                    label: "默认清晰度"
                    Flow {
                        width: parent.width
                        spacing: 10
                        Chip {
                            objectName: "clarityChoice_自动"
                            text: "自动"
                            chosen: page.viewModel.defaultClarity === ""
                            onPicked: page.viewModel.defaultClarity = ""
                        }
                        Repeater {
                            model: page.viewModel.clarityChoices
                            delegate: Chip {
                                required property string modelData
                                objectName: "clarityChoice_" + modelData
                                text: modelData
                                chosen: page.viewModel.defaultClarity === modelData
                                onPicked: page.viewModel.defaultClarity = modelData
                            }
                        }
                    }
                }
                SettingRow {
                    label: "自动播放下一集"
                    Switch {
                        id: autoplaySwitch
                        objectName: "autoplaySwitch"
                        checked: page.viewModel.autoplayNext
                        Accessible.name: "自动播放下一集"
                        onToggled: page.viewModel.autoplayNext = checked
                    }
                }
            }

            Card {
                title: "存储"
                SettingRow {
                    label: "图片缓存"
                    Row {
                        spacing: 16
                        Text {
                            objectName: "cacheSize"
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.viewModel.cacheText
                            color: QUROThemeManager.fontSecondaryColor
                            font.pixelSize: 14
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "图片缓存 " + text
                        }
                        PillButton {
                            objectName: "clearCacheButton"
                            text: "清除缓存"
                            onClicked: page.viewModel.clearCache()
                        }
                    }
                }
                SettingRow {
                    label: "下载目录"
                    ValueText {
                        objectName: "downloadFolder"
                        text: page.viewModel.downloadFolder
                    }
                }
                SettingRow {
                    label: "下载已用"
                    ValueText {
                        objectName: "downloadUsed"
                        text: page.viewModel.downloadUsedText
                    }
                }
                SettingRow {
                    label: "下载空间上限"
                    Flow {
                        width: parent.width
                        spacing: 10
                        Repeater {
                            model: page.viewModel.downloadLimitChoices
                            delegate: Chip {
                                required property string modelData
                                required property int index
                                objectName: "downloadLimit_" + modelData
                                text: modelData
                                chosen: page.viewModel.downloadLimitIndex === index
                                onPicked: page.viewModel.downloadLimitIndex = index
                            }
                        }
                    }
                }
            }

            Card {
                title: "关于"
                SettingRow {
                    label: "服务地址"
                    ValueText {
                        objectName: "apiHost"
                        text: page.viewModel.apiHost
                    }
                }
                SettingRow {
                    label: "节目目录地址"
                    ValueText {
                        objectName: "catalogueHost"
                        text: page.viewModel.catalogueHost
                    }
                }
                SettingRow {
                    label: "版本"
                    ValueText {
                        objectName: "appVersion"
                        text: page.viewModel.version
                    }
                }
            }

            Card {
                title: "开源许可"
                Text {
                    width: parent.width
                    bottomPadding: 6
                    text: "本客户端使用了以下开源软件，感谢它们的作者。"
                    color: QUROThemeManager.fontSecondaryColor
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: page.viewModel.licences
                    delegate: Column {
                        required property string packageName
                        required property string name
                        required property string licence
                        required property string allLicences
                        required property string copyright
                        objectName: "licence_" + packageName
                        width: parent.width
                        bottomPadding: 10
                        spacing: 2
                        Accessible.role: Accessible.StaticText
                        Accessible.name: name + "，" + licence
                        Text {
                            width: parent.width
                            text: name + "（" + packageName + "）  " + licence
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 14
                            elide: Text.ElideRight
                        }
                        Text {
                            width: parent.width
                            visible: copyright !== ""
                            text: "© " + copyright
                            color: QUROThemeManager.fontSecondaryColor
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                        Text {
                            width: parent.width
                            text: "文件许可：" + allLicences
                            color: QUROThemeManager.fontSecondaryColor
                            font.pixelSize: 12
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            PillButton {
                objectName: "settingsSignOut"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.viewModel.signedIn
                width: 200
                height: 44
                text: "退出登录"
                onClicked: signOutDialog.open()
            }
        }
    }

    LoadStateView {
        objectName: "settingsLoadState"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        loadState: page.viewModel.loadState
        textColor: QUROThemeManager.fontColor
    }

    Dialog {
        id: signOutDialog
        objectName: "settingsSignOutDialog"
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
            PillButton {
                objectName: "settingsSignOutCancel"
                text: "取消"
                onClicked: signOutDialog.close()
            }
            PillButton {
                objectName: "settingsSignOutConfirm"
                text: "确定"
                onClicked: {
                    signOutDialog.close()
                    page.viewModel.signOut()
                    page.Navigation.back()
                }
            }
        }
    }
}
