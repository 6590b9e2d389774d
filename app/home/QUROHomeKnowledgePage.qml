import QtQuick
import Zurma.Shell
import Zurma.Home

// A knowledge sub-page: the sections of one page code under a top bar with
// the back control and the title it was opened with.
Rectangle {
    id: page
    objectName: "QUROHomeKnowledgePage"

    property var pageArguments: ({})

    color: QUROThemeManager.backgroundColor

    Item {
        id: topBar
        width: parent.width
        height: 60

        Item {
            objectName: "knowledgeBackButton"
            width: 60
            height: parent.height

            Text {
                anchors.centerIn: parent
                text: "‹"
                color: QUROThemeManager.fontColor
                font.pixelSize: 40
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: page.Navigation.back()
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "返回"
                Accessible.onPressAction: page.Navigation.back()
            }
        }

        Text {
            objectName: "knowledgeTitle"
            anchors.centerIn: parent
            text: page.pageArguments && page.pageArguments.title ? page.pageArguments.title : ""
            color: QUROThemeManager.fontColor
            font.pixelSize: 20
            font.bold: true
        }
    }

    QUROHomeScreenTemplate {
        objectName: "knowledgeSections"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        blockIndex: page.pageArguments && page.pageArguments.blockIndex ? page.pageArguments.blockIndex : ""
        tabTitle: page.pageArguments && page.pageArguments.title ? page.pageArguments.title : ""
    }
}
