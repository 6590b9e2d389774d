import QtQuick
import Zurma.Shell
import Zurma.UISection

// An album of the filter grid: picture with its subscript, title, subtitle.
Rectangle {
    id: cell

    required property int index
    required property string title
    required property string subTitle
    required property string image
    required property string subscript
    required property color subscriptColor
    required property bool showSubscript
    signal tapped(int index)

    color: QUROThemeManager.cardBackgroundColor
    radius: 8

    NetworkImage {
        id: picture
        width: parent.width
        height: 110
        radius: 8
        fillMode: Image.PreserveAspectCrop
        source: cell.image ? cell.image + "?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp" : ""

        Rectangle {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 10
            visible: cell.showSubscript
            width: subscriptText.implicitWidth + 10
            height: 20
            radius: 4
            color: cell.subscriptColor
            Text {
                id: subscriptText
                anchors.centerIn: parent
                text: cell.subscript
                color: "white"
                font.pixelSize: 12
            }
        }
    }
    Text {
        id: titleText
        anchors.top: picture.bottom
        anchors.topMargin: 8
        x: 6
        width: parent.width - 12
        text: cell.title
        color: QUROThemeManager.fontColor
        font.pixelSize: 16
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Text {
        anchors.top: titleText.bottom
        anchors.topMargin: 4
        x: 6
        width: parent.width - 12
        text: cell.subTitle
        color: QUROThemeManager.fontSecondaryColor
        font.pixelSize: 13
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: cell.tapped(cell.index)
    }
}
