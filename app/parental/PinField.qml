import QtQuick
import QtQuick.Controls

// A masked field for a PIN of up to 12 digits.
TextField {
    id: field
    width: 220
    height: 44
    echoMode: TextInput.Password
    inputMethodHints: Qt.ImhDigitsOnly
    maximumLength: 12
    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,12}/ }
    // Qt reads a masked field's hint as its description (its name stays
    // empty while characters are masked).
    Accessible.description: placeholderText
    color: "white"
    font.pixelSize: 16
    placeholderTextColor: Qt.rgba(1, 1, 1, 0.5)
    background: Rectangle {
        radius: 22
        color: Qt.rgba(1, 1, 1, 0.15)
        border.width: field.activeFocus ? 1 : 0
        border.color: "#FFC83D"
    }
}
