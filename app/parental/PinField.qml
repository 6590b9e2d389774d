import QtQuick
import QtQuick.Controls

// A masked field for 4 to 6 digits.
TextField {
    id: field
    width: 220
    height: 36
    echoMode: TextInput.Password
    inputMethodHints: Qt.ImhDigitsOnly
    maximumLength: 6
    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
    color: "white"
    font.pixelSize: 16
    placeholderTextColor: Qt.rgba(1, 1, 1, 0.5)
    background: Rectangle {
        radius: 18
        color: Qt.rgba(1, 1, 1, 0.15)
        border.width: field.activeFocus ? 1 : 0
        border.color: "#FFC83D"
    }
}
