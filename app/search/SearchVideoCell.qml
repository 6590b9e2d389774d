import QtQuick
import Zurma.Shell
import Zurma.UISection

// A cell of the search page's video grids: picture, title, description.
Item {
    id: cell

    required property string imageUrl
    required property string itemTitle
    required property string itemDesc
    signal tapped()

    NetworkImage {
        id: picture
        width: parent.width
        height: Math.round(parent.width * 120 / 230)
        radius: 6
        fillMode: Image.PreserveAspectCrop
        source: cell.imageUrl ? cell.imageUrl + "?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp" : ""
    }
    Text {
        id: titleText
        anchors.top: picture.bottom
        anchors.topMargin: 6
        width: parent.width
        text: cell.itemTitle
        color: QUROThemeManager.fontColor
        font.pixelSize: 16
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Text {
        anchors.top: titleText.bottom
        anchors.topMargin: 4
        width: parent.width
        text: cell.itemDesc || ""
        color: QUROThemeManager.fontColor
        font.pixelSize: 13
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        activeFocusOnTab: true
        Accessible.role: Accessible.ListItem
        Accessible.name: cell.itemTitle
        Accessible.onPressAction: cell.tapped()
        onClicked: cell.tapped()
    }
}
