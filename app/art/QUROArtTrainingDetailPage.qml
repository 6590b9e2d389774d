import QtQuick
import QtQuick.Window
import Zurma.Shell
import Zurma.Art
import Zurma.UISection

// One organisation: info card, courses, introduction, organisations of the
// same kind, service entries and the call button.
Rectangle {
    id: root
    objectName: "QUROArtTrainingDetailPage"

    property var pageArguments: ({})
    readonly property alias viewModel: detail
    readonly property real windowWidth: Window.width > 0 ? Window.width : width

    color: QUROThemeManager.backgroundColor

    QUROArtTrainingDetailViewModel {
        id: detail
    }

    Component.onCompleted: detail.excuteInit(pageArguments ? pageArguments : {})

    ArtPageTopBar {
        id: topBar
        title: "机构详情"
    }

    LoadStateView {
        objectName: "artDetailLoading"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        loadState: detail.loadState
        loadingText: "数据加载中~"
        textColor: QUROThemeManager.fontColor
    }

    Flickable {
        objectName: "artDetailList"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: detail.loaded
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width

            // Info card
            ArtCard {
                objectName: "artDetailInfo"

                Text {
                    objectName: "artDetailName"
                    width: parent.width
                    text: detail.orgName
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 20
                    font.bold: true
                    wrapMode: Text.Wrap
                }

                Row {
                    spacing: 12

                    Rectangle {
                        width: tagText.implicitWidth + 16
                        height: tagText.implicitHeight + 6
                        radius: 4
                        color: "#ecd39b"
                        visible: detail.categoryTag.length > 0

                        Text {
                            id: tagText
                            anchors.centerIn: parent
                            text: detail.categoryTag
                            color: "black"
                            font.pixelSize: 18
                        }
                    }

                    Text {
                        text: detail.county + " >"
                        color: QUROThemeManager.fontColor
                        font.pixelSize: 18
                        font.bold: true
                    }
                }

                Item {
                    width: parent.width
                    height: 24

                    Text {
                        objectName: "artDetailScore"
                        text: detail.scoreText
                        color: "red"
                        font.pixelSize: 16
                    }

                    Text {
                        objectName: "artDetailComments"
                        anchors.right: parent.right
                        text: detail.commentsText
                        color: "red"
                        font.pixelSize: 16
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: QUROThemeManager.fontDetailColor
                }

                Item {
                    width: parent.width
                    height: Math.max(addressText.implicitHeight, 56)

                    Text {
                        id: addressText
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 60
                        text: detail.address
                        color: QUROThemeManager.fontColor
                        font.pixelSize: 18
                        wrapMode: Text.Wrap
                    }

                    Column {
                        objectName: "artDetailPhone"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 30
                            height: 30
                            source: "assets/images/art/icon_artTrain_orgDetail_orgTel.svg"
                            sourceSize: Qt.size(30, 30)
                        }

                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "电话"
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 14
                        }

                        TapHandler {
                            onTapped: detail.callPhone()
                        }
                    }
                }
            }

            // Courses card
            ArtCard {
                objectName: "artDetailCourses"
                visible: detail.courses.count > 0
                color: "#3e3d42"
                bottomPadding: 0

                Text {
                    text: "线上选课"
                    color: "white"
                    font.pixelSize: 20
                    font.bold: true
                }

                Grid {
                    id: courseGrid
                    readonly property int cells: Math.max(1, Math.ceil((width + 10) / 410))
                    width: parent.width
                    columns: cells
                    rowSpacing: 20
                    columnSpacing: 10
                    bottomPadding: 20

                    Repeater {
                        model: detail.courses

                        delegate: Item {
                            id: course
                            objectName: "artCourseCell"
                            required property int index
                            required property string cover
                            required property bool recommend
                            required property string title
                            required property string label
                            required property string price
                            required property string originPrice
                            width: (courseGrid.width - (courseGrid.cells - 1) * 10) / courseGrid.cells
                            height: 140

                            NetworkImage {
                                id: courseCover
                                width: 140
                                height: 140
                                radius: 6
                                source: course.cover
                                fillMode: Image.PreserveAspectCrop
                            }

                            Column {
                                x: 150
                                width: Math.min(course.width - 150, (root.windowWidth - 240) / 2 - 50)
                                spacing: 6

                                Row {
                                    width: parent.width
                                    spacing: 6

                                    Rectangle {
                                        objectName: "artCourseRecommend"
                                        visible: course.recommend
                                        width: 44
                                        height: 24
                                        radius: 4
                                        color: "#ff7150"

                                        Text {
                                            anchors.centerIn: parent
                                            text: "推荐"
                                            color: "white"
                                            font.pixelSize: 16
                                        }
                                    }

                                    Text {
                                        width: parent.width - (course.recommend ? 50 : 0)
                                        text: course.title
                                        color: "white"
                                        font.pixelSize: 16
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                    }
                                }

                                Text {
                                    width: parent.width
                                    text: course.label
                                    color: Qt.rgba(1, 1, 1, 0.54)
                                    font.pixelSize: 13
                                    elide: Text.ElideRight
                                }

                                Row {
                                    spacing: 10

                                    Text {
                                        objectName: "artCoursePrice"
                                        text: course.price
                                        color: "#ff7150"
                                        font.pixelSize: 16
                                    }

                                    Text {
                                        text: course.originPrice
                                        color: Qt.rgba(1, 1, 1, 0.54)
                                        font.pixelSize: 16
                                        font.strikeout: true
                                    }
                                }

                                Rectangle {
                                    width: 100
                                    height: 35
                                    radius: 4
                                    color: "#1e90ff"

                                    Text {
                                        anchors.centerIn: parent
                                        text: "立即订课"
                                        color: "white"
                                        font.pixelSize: 13
                                    }
                                }
                            }

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: detail.openCourse(course.index)
                            }
                        }
                    }
                }
            }

            // Introduction card
            ArtCard {
                objectName: "artDetailIntroduce"

                Item {
                    width: parent.width
                    height: 28

                    Text {
                        text: "机构介绍"
                        color: QUROThemeManager.fontColor
                        font.pixelSize: 20
                    }

                    Text {
                        anchors.right: parent.right
                        text: "   >"
                        color: QUROThemeManager.fontColor
                        font.pixelSize: 18
                    }
                }

                Row {
                    width: parent.width
                    spacing: 12

                    NetworkImage {
                        width: 120
                        height: 120
                        radius: 6
                        source: detail.logo
                        fillMode: Image.PreserveAspectCrop
                    }

                    Text {
                        width: parent.width - 132
                        text: detail.intro
                        color: QUROThemeManager.fontColor
                        font.pixelSize: 18
                        wrapMode: Text.Wrap
                        maximumLineCount: 5
                        elide: Text.ElideRight
                    }
                }

                TapHandler {
                    onTapped: detail.openIntroduce()
                }
            }

            // More organisations of the same kind
            ArtCard {
                objectName: "artDetailOthers"
                visible: detail.otherOrgs.count > 0
                bottomPadding: 0

                Text {
                    text: "更多同类培训机构"
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 18
                }

                Grid {
                    id: otherGrid
                    readonly property int cells: Math.max(1, Math.ceil((width + 10) / (root.windowWidth / 2 + 10)))
                    width: parent.width
                    columns: cells
                    rowSpacing: 20
                    columnSpacing: 10
                    bottomPadding: 20

                    Repeater {
                        model: detail.otherOrgs

                        delegate: Item {
                            id: other
                            objectName: "artOtherOrgCell"
                            required property int index
                            required property string logo
                            required property string name
                            required property string score
                            required property string distance
                            width: (otherGrid.width - (otherGrid.cells - 1) * 10) / otherGrid.cells
                            height: 125

                            NetworkImage {
                                width: 120
                                height: 120
                                radius: 6
                                source: other.logo
                                fillMode: Image.PreserveAspectCrop
                            }

                            Column {
                                x: 132
                                width: Math.min(other.width - 132, (root.windowWidth - 240) / 2 - 50)
                                spacing: 6

                                Text {
                                    width: parent.width
                                    text: other.name
                                    color: QUROThemeManager.fontColor
                                    font.pixelSize: 16
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }

                                Text {
                                    objectName: "artOtherOrgScore"
                                    text: other.score
                                    color: "#ff5722"
                                    font.pixelSize: 13
                                }

                                Text {
                                    text: other.distance
                                    color: QUROThemeManager.fontSecondaryColor
                                    font.pixelSize: 13
                                }
                            }

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: detail.openOtherOrg(other.index)
                            }
                        }
                    }
                }
            }

            // Service entries
            Grid {
                id: entryGrid
                width: parent.width
                columns: 2

                Repeater {
                    model: detail.serviceEntries

                    delegate: Item {
                        id: entry
                        objectName: "artServiceEntry"
                        required property int index
                        required property string label
                        required property string icon
                        width: entryGrid.width / 2
                        height: 100

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 10
                            radius: 8
                            color: QUROThemeManager.cardBackgroundColor

                            Row {
                                x: 20
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 20

                                Image {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 35
                                    height: 35
                                    source: entry.icon
                                    sourceSize: Qt.size(35, 35)
                                }

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.label
                                    color: QUROThemeManager.fontColor
                                    font.pixelSize: 18
                                }
                            }

                            Text {
                                anchors.right: parent.right
                                anchors.rightMargin: 20
                                anchors.verticalCenter: parent.verticalCenter
                                text: "  >"
                                color: QUROThemeManager.fontColor
                                font.pixelSize: 18
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: detail.openServiceEntry(entry.index)
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 50
            }

            Image {
                objectName: "artDetailCallButton"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 54
                width: 54 * 6
                source: "assets/images/art/icon_artTraining_DetailBottomImg.svg"
                sourceSize: Qt.size(324, 54)

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: detail.callPhone()
                }
            }

            Item {
                width: parent.width
                height: 50
            }
        }
    }
}
