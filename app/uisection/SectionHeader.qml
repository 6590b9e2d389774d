import QtQuick
import Zurma.Shell

// Title with an optional badge at the left, the "more" link at the right.
Item {
    id: root

    property string title
    property string badge
    property string moreTitle
    property bool showMore: true
    property color moreColor: QUROThemeManager.fontColor
    signal moreTapped()

    implicitHeight: Math.max(titleText.implicitHeight, badge.length > 0 ? 30 : 0)

    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Text {
            id: titleText
            objectName: "sectionTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: QUROThemeManager.fontColor
            font.pixelSize: 20
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }

        NetworkImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.badge.length > 0
            height: 30
            width: 60
            source: root.badge
            fillMode: Image.PreserveAspectFit
        }
    }

    Text {
        objectName: "sectionMore"
        anchors.right: parent.right
        anchors.rightMargin: 25
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showMore && root.moreTitle.length > 0
        text: root.moreTitle + " >"
        color: root.moreColor
        font.pixelSize: 16

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.moreTapped()
            activeFocusOnTab: true
            Accessible.role: Accessible.Link
            Accessible.name: root.moreTitle
            Accessible.onPressAction: root.moreTapped()
        }
    }
}
