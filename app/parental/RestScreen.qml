import QtQuick
import Zurma.Parental

// "休息一下吧" over the whole window. Only the PIN closes it: with 15 more
// minutes, or with no limit for the rest of today.
Rectangle {
    id: root
    objectName: "restScreen"

    anchors.fill: parent
    color: "#1B2A4A"
    Accessible.role: Accessible.Dialog
    Accessible.name: "休息一下吧"

    // Swallows every click and wheel turn under the screen.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        // A fixed top: the column does not jump when an error shows.
        y: Math.max(20, parent.height / 2 - 230)
        spacing: 18

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "assets/rest-moon.svg"
            sourceSize: Qt.size(140, 140)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "休息一下吧"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "white"
            font.pixelSize: 40
            font.bold: true
        }
        Text {
            objectName: "restReason"
            anchors.horizontalCenter: parent.horizontalCenter
            text: RestScreenState.reasonText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Qt.rgba(1, 1, 1, 0.85)
            font.pixelSize: 18
        }
        Text {
            objectName: "restUsedToday"
            anchors.horizontalCenter: parent.horizontalCenter
            text: RestScreenState.usedTodayText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "#FFC83D"
            font.pixelSize: 18
        }
        Item { width: 1; height: 10 }
        PinField {
            id: pin
            objectName: "restPin"
            anchors.horizontalCenter: parent.horizontalCenter
            placeholderText: "请家长输入密码"
            onAccepted: RestScreenState.moreTime(pin.text)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            ParentalButton {
                objectName: "restMoreTime"
                text: RestScreenState.moreTimeText
                onClicked: RestScreenState.moreTime(pin.text)
            }
            ParentalButton {
                objectName: "restLiftToday"
                primary: false
                text: "今天不再限制"
                onClicked: RestScreenState.liftToday(pin.text)
            }
        }
        Text {
            objectName: "restError"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 20
            text: RestScreenState.errorText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: "#FF8A80"
            font.pixelSize: 14
        }
    }

    // A refused PIN is cleared for the next try.
    Connections {
        target: RestScreenState
        function onErrorTextChanged() {
            if (RestScreenState.errorText.length > 0)
                pin.text = ""
        }
    }

    Component.onCompleted: pin.forceActiveFocus()
}
