import QtQuick
import Zurma.Shell
import Zurma.Search
import Zurma.UISection

// One programme of the search result: poster, name, description,
// "立即播放", group buttons and the episode grid.
Item {
    id: card

    property QUROSearchProgramViewModel program

    width: 600
    height: program ? program.anthologyHeight + 150 : 150

    NetworkImage {
        id: poster
        objectName: "programPoster"
        x: 10
        y: 10
        width: 230
        height: 120
        radius: 6
        fillMode: Image.PreserveAspectCrop
        source: card.program && card.program.imageUrl
                ? card.program.imageUrl + "?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp" : ""
        TouchArea {
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: (card.program ? card.program.programName : "")
            cursorShape: Qt.PointingHandCursor
            onClicked: card.program.clickPlayNow()
        }
    }

    Column {
        anchors.left: poster.right
        anchors.leftMargin: 16
        anchors.top: poster.top
        spacing: 8

        Text {
            objectName: "programName"
            width: 320
            text: card.program ? card.program.programName : ""
            color: QUROThemeManager.fontColor
            font.pixelSize: 18
            elide: Text.ElideRight
        }
        Text {
            width: 300
            text: card.program ? card.program.description : ""
            color: QUROThemeManager.fontColor
            font.pixelSize: 14
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: "playNow"
            width: 104
            height: 34
            radius: 20
            color: "#2196f3"
            Text {
                anchors.centerIn: parent
                text: "立即播放"
                color: "white"
                font.pixelSize: 14
            }
            TouchArea {
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "立即播放"
                cursorShape: Qt.PointingHandCursor
                onClicked: card.program.clickPlayNow()
            }
        }
    }

    Row {
        id: groupRow
        x: 10
        y: 134
        height: 22
        spacing: 8

        Repeater {
            model: card.program ? card.program.groupNames : []
            delegate: Rectangle {
                required property int index
                required property string modelData
                readonly property bool current: card.program.currentGroup === index
                objectName: "groupButton"
                width: groupLabel.implicitWidth + 20
                height: 22
                radius: 11
                color: current ? "#2196f3" : "white"
                border.color: current ? "#2196f3" : "#dddddd"
                Text {
                    id: groupLabel
                    anchors.centerIn: parent
                    text: parent.modelData
                    color: parent.current ? "white" : "black"
                    font.pixelSize: 12
                }
                TouchArea {
                    cursorShape: Qt.PointingHandCursor
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: parent.modelData
                    onClicked: card.program.clickGroupButton(parent.index)
                }
            }
        }
    }

    Grid {
        id: episodeGrid
        objectName: "episodeGrid"
        x: 10
        y: 162
        columns: 10
        columnSpacing: 5
        rowSpacing: 20

        Repeater {
            model: card.program ? card.program.anthology : null
            delegate: Rectangle {
                required property int index
                required property int number
                required property string tagText
                required property color tagColor
                required property bool tagShown
                required property bool expand
                objectName: expand ? "expandCell" : "episodeCell"
                width: 54
                height: 54
                radius: 4
                color: "#f2f3f5"

                Text {
                    anchors.centerIn: parent
                    text: parent.expand ? "展开" : parent.number
                    color: parent.expand ? "#2196f3" : QUROThemeManager.fontColor
                    font.pixelSize: parent.expand ? 13 : 16
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    visible: parent.tagShown && !parent.expand
                    width: tagLabel.implicitWidth + 6
                    height: 16
                    radius: 3
                    color: parent.tagColor
                    Text {
                        id: tagLabel
                        anchors.centerIn: parent
                        text: parent.parent.tagText
                        color: "white"
                        font.pixelSize: 12
                    }
                }
                TouchArea {
                    cursorShape: Qt.PointingHandCursor
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: parent.expand ? "展开" : "第" + parent.number + "集"
                    onClicked: parent.expand ? card.program.clickExpandButton() : card.program.clickAnthology(parent.index)
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#e5e5e5"
    }
}
