import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Art
import Zurma.UISection

// The organisation search: the search input, the three filter tabs and
// either the results or the filter panel.
Rectangle {
    id: root
    objectName: "QUROArtTrainingSearchPage"

    property var pageArguments: ({})
    readonly property alias viewModel: search

    color: QUROThemeManager.backgroundColor

    QUROArtTrainingSearchViewModel {
        id: search
    }

    Component.onCompleted: search.start(pageArguments ? pageArguments : {})

    ArtPageTopBar {
        id: topBar

        Rectangle {
            anchors.centerIn: parent
            width: 400
            height: 35
            radius: 15
            color: Qt.rgba(1, 1, 1, 0.38)
            border.color: "black"
            border.width: 1

            TextField {
                id: input
                objectName: "artSearchInput"
                anchors.left: parent.left
                anchors.right: searchIcon.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: "搜索机构名 / 机构分类"
                placeholderTextColor: QUROThemeManager.fontSecondaryColor
                color: QUROThemeManager.fontColor
                font.pixelSize: 14
                background: null
                onAccepted: search.submitText(text)
            }

            Image {
                id: searchIcon
                objectName: "artSearchSubmit"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: "assets/images/art/icon_search_detail.svg"
                sourceSize: Qt.size(20, 20)

                TapHandler {
                    onTapped: search.submitText(input.text)
                }
            }
        }
    }

    Rectangle {
        id: line
        anchors.top: topBar.bottom
        width: parent.width
        height: 2
        color: Qt.rgba(0, 0, 0, 0.12)
    }

    Row {
        id: tabs
        anchors.top: line.bottom
        height: 50
        leftPadding: 10

        Repeater {
            id: tabRepeater
            model: search.tabs

            delegate: Row {
                id: tab
                required property int index
                required property string title
                required property bool selected
                height: 50

                Item {
                    objectName: "artFilterTab"
                    property alias title: tab.title
                    width: tabText.implicitWidth + 30
                    height: 50

                    Text {
                        id: tabText
                        anchors.centerIn: parent
                        text: tab.title
                        color: tab.selected ? QUROThemeManager.accentTextColor : QUROThemeManager.fontColor
                        font.pixelSize: 18
                    }

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: tabText.bottom
                        anchors.topMargin: 4
                        width: 20
                        height: 2
                        color: QUROThemeManager.accentTextColor
                        visible: tab.selected
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: search.clickFliterItem(tab.index)
                    }
                }

                // Between tabs only: nothing after the last one.
                Rectangle {
                    objectName: "tabSeparator"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tab.index < tabRepeater.count - 1
                    width: 2
                    height: 20
                    color: QUROThemeManager.fontDetailColor
                }
            }
        }
    }

    Item {
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        QUROBaseSectionPage {
            objectName: "artSearchResults"
            anchors.fill: parent
            visible: search.shownView === 0
            viewModel: search.grid
        }

        QUROArtTrainingAllSelectedPage {
            anchors.fill: parent
            visible: search.shownView === 1
            viewModel: search.panel
        }
    }
}
