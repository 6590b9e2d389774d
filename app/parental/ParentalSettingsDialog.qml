import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Parental

// "家长模式": the PIN first (set it, or enter it), then the daily limit,
// bedtime and rest reminder.
Item {
    id: root
    objectName: "parentalDialog"

    property Item backdropSource
    // "本周观看" shows instead of the settings.
    property bool showWeek: false
    signal closed()

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: "家长模式"

    ParentalSettingsViewModel {
        id: vm
        onSettingsLoaded: root.loadChoices()
    }

    function loadChoices() {
        limitRow.currentIndex = vm.limitIndex
        restRow.currentIndex = vm.restIndex
        bedtimeSwitch.checked = vm.bedtimeEnabled
        startBox.currentIndex = vm.bedtimeStartIndex
        endBox.currentIndex = vm.bedtimeEndIndex
        restTonightSwitch.checked = vm.restTonight
    }

    QUROBackdropFilterBlur {
        source: root.backdropSource
        onTapped: root.closed()
    }

    Rectangle {
        objectName: "parentalPanel"
        anchors.centerIn: parent
        width: root.showWeek ? 640 : 460
        height: content.implicitHeight + 60
        radius: 12
        color: "#20242C"

        // Keeps taps on the panel from closing the dialog.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }

        Text {
            objectName: "parentalClose"
            Accessible.ignored: true
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 14
            text: "✕"
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 18
            MouseArea {
                anchors.fill: parent
                anchors.margins: -15
                cursorShape: Qt.PointingHandCursor
                onClicked: root.closed()
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "关闭"
                Accessible.onPressAction: root.closed()
            }
        }

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: 30
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 60
            spacing: 16

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "家长模式"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: "white"
                font.pixelSize: 20
                font.bold: true
            }

            // The first PIN.
            Column {
                visible: vm.stage === "create"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "设置家长密码（6–12 位数字）"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: Qt.rgba(1, 1, 1, 0.8)
                    font.pixelSize: 14
                }
                PinField { id: newPin; objectName: "parentalNewPin"; placeholderText: "输入密码" }
                PinField {
                    id: newPinAgain
                    objectName: "parentalNewPinAgain"
                    placeholderText: "再次输入"
                    onAccepted: vm.createPin(newPin.text, newPinAgain.text)
                }
                ParentalButton {
                    objectName: "parentalCreatePin"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "确定"
                    onClicked: vm.createPin(newPin.text, newPinAgain.text)
                }
            }

            // The PIN, before the settings open.
            Column {
                visible: vm.stage === "verify"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "请输入家长密码"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: Qt.rgba(1, 1, 1, 0.8)
                    font.pixelSize: 14
                }
                PinField {
                    id: enterPin
                    objectName: "parentalEnterPin"
                    placeholderText: "家长密码"
                    onAccepted: vm.enterPin(enterPin.text)
                }
                ParentalButton {
                    objectName: "parentalEnterPinButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "确定"
                    onClicked: vm.enterPin(enterPin.text)
                }
            }

            Loader {
                active: root.showWeek && vm.stage === "settings"
                visible: active
                width: parent.width
                sourceComponent: WeekPanel {
                    width: content.width
                    onBackRequested: root.showWeek = false
                }
            }

            // The limits.
            Column {
                visible: vm.stage === "settings" && !root.showWeek
                width: parent.width
                spacing: 14
                ParentalChoiceRow {
                    id: limitRow
                    boxName: "parentalLimitBox"
                    label: "每日观看时长"
                    model: vm.limitLabels
                }
                Row {
                    spacing: 16
                    height: 44
                    Text {
                        width: 110
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.ignored: true
                        text: "就寝时间"
                        color: "white"
                        font.pixelSize: 15
                    }
                    Switch {
                        id: bedtimeSwitch
                        objectName: "parentalBedtimeSwitch"
                        Accessible.name: "就寝时间"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        height: 44
                        // A rounded track in the dialog's colours; yellow when on.
                        indicator: Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 48
                            height: 26
                            radius: 13
                            color: bedtimeSwitch.checked ? "#FFC83D" : Qt.rgba(1, 1, 1, 0.2)
                            Rectangle {
                                x: bedtimeSwitch.checked ? parent.width - width - 3 : 3
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                radius: 10
                                color: "white"
                            }
                        }
                        contentItem: Item {}
                    }
                }
                Row {
                    spacing: 10
                    height: 44
                    enabled: bedtimeSwitch.checked
                    opacity: enabled ? 1 : 0.4
                    Item { width: 116; height: 1 }
                    ChoiceBox {
                        id: startBox
                        objectName: "parentalBedtimeStart"
                        Accessible.name: "就寝开始时间"
                        width: 110
                        model: vm.timeChoices
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "至"
                        color: "white"
                        font.pixelSize: 14
                    }
                    ChoiceBox {
                        id: endBox
                        objectName: "parentalBedtimeEnd"
                        Accessible.name: "就寝结束时间"
                        width: 110
                        model: vm.timeChoices
                    }
                }
                Row {
                    spacing: 16
                    height: 44
                    Text {
                        width: 110
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.ignored: true
                        text: "今晚播完这集就休息"
                        wrapMode: Text.WordWrap
                        color: "white"
                        font.pixelSize: 15
                    }
                    Switch {
                        id: restTonightSwitch
                        objectName: "parentalRestTonightSwitch"
                        Accessible.name: "今晚播完这集就休息"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        height: 44
                        onToggled: vm.setRestTonight(checked)
                        indicator: Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 48
                            height: 26
                            radius: 13
                            color: restTonightSwitch.checked ? "#FFC83D" : Qt.rgba(1, 1, 1, 0.2)
                            Rectangle {
                                x: restTonightSwitch.checked ? parent.width - width - 3 : 3
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                radius: 10
                                color: "white"
                            }
                        }
                        contentItem: Item {}
                    }
                }
                ParentalChoiceRow {
                    id: restRow
                    boxName: "parentalRestBox"
                    label: "休息提醒"
                    model: vm.restLabels
                }
                // What the controls can and cannot stop on an account the child shares.
                Text {
                    objectName: "parentalLimitsNote"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "在与孩子共用的电脑账户上，家长模式无法做到完全防破解：删除或改动它的文件会被发现并暂停播放，直到家长输入密码；改时区、改时钟或同时打开两个客户端，也不会多出观看时间。但会使用系统钥匙串、或能重启电脑并改系统时间的人，仍可绕过。给孩子单独的电脑账户最可靠。"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.pixelSize: 12
                    lineHeight: 1.2
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    ParentalButton {
                        objectName: "parentalChangePin"
                        primary: false
                        text: "修改密码"
                        onClicked: vm.startChangePin()
                    }
                    ParentalButton {
                        objectName: "parentalWeek"
                        primary: false
                        text: "本周观看"
                        onClicked: root.showWeek = true
                    }
                    ParentalButton {
                        objectName: "parentalSave"
                        text: "保存"
                        onClicked: {
                            if (vm.save(limitRow.currentIndex, bedtimeSwitch.checked, startBox.currentIndex,
                                        endBox.currentIndex, restRow.currentIndex))
                                root.closed()
                        }
                    }
                }
            }

            // A new PIN, with the current one.
            Column {
                visible: vm.stage === "changePin"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                PinField { id: currentPin; objectName: "parentalCurrentPin"; placeholderText: "当前密码" }
                PinField { id: changedPin; objectName: "parentalChangedPin"; placeholderText: "新密码（6–12 位数字）" }
                PinField { id: changedPinAgain; objectName: "parentalChangedPinAgain"; placeholderText: "再次输入新密码" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    ParentalButton {
                        primary: false
                        text: "取消"
                        onClicked: vm.cancelChangePin()
                    }
                    ParentalButton {
                        objectName: "parentalChangePinButton"
                        text: "确定"
                        onClicked: vm.changePin(currentPin.text, changedPin.text, changedPinAgain.text)
                    }
                }
            }

            Text {
                objectName: "parentalError"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text.length > 0
                text: vm.errorText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: "#FF8A80"
                font.pixelSize: 13
            }
        }
    }
}
