import QtQuick
import Zurma.Shell
import Zurma.Mall

// What a mall page says while it loads, when it failed or has nothing.
Text {
    property int status: MallLoadState.Loading
    property string loadingText
    property string failedText
    property string emptyText

    visible: text.length > 0
    text: status === MallLoadState.Loading ? loadingText
        : status === MallLoadState.Failed ? failedText
        : status === MallLoadState.Empty ? emptyText : ""
    color: QUROThemeManager.fontSecondaryColor
    font.pixelSize: 16
}
