import QtQuick
import QtQuick.Window
import Zurma.Shell
import Zurma.UISection

// Programme cards in a grid whose columns follow the window shape. Shared by
// the standard ("standard"), activity ("activity") and mall ("mall") templates.
Rectangle {
    id: root

    property QUROGlobalSectionTemplateProgrammeViewModel viewModel
    property string variant: "standard"

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real windowHeight: Window.height > 0 ? Window.height : height
    readonly property bool landscape: windowWidth >= windowHeight
    readonly property int columns: viewModel ? viewModel.columns : 3
    readonly property real innerWidth: width - 20
    readonly property real cellWidth: columns < 1 ? 230 : (innerWidth - (columns - 1) * 10) / columns
    // The picture and, under it, the title and description lines: narrow
    // cells grow so that the two lines are never covered by the next row.
    readonly property real textLinesHeight: titleMetrics.height + descMetrics.height
                                            + (variant === "standard" ? 4 : 20)
    readonly property real cellHeight: variant === "mall" ? Math.max(cellWidth, cellWidth * 0.8 + textLinesHeight)
                                     : variant === "activity" ? Math.max(landscape ? 290 : 260, 210 + textLinesHeight)
                                     : Math.max(cellWidth * 0.65, cellWidth / 2 + textLinesHeight)
    readonly property bool headerShown: viewModel !== null && viewModel.hasSectionTitle && viewModel.hasMoreTitle

    FontMetrics {
        id: titleMetrics
        font.pixelSize: 16
    }
    FontMetrics {
        id: descMetrics
        font.pixelSize: 13
    }

    function layoutForWindow() {
        if (viewModel)
            viewModel.initScreenSize(Qt.size(windowWidth, windowHeight))
    }
    onWindowWidthChanged: layoutForWindow()
    onWindowHeightChanged: layoutForWindow()
    onViewModelChanged: layoutForWindow()
    Component.onCompleted: layoutForWindow()

    color: variant === "standard" ? QUROThemeManager.cardBackgroundColor : "transparent"
    implicitHeight: content.implicitHeight + 20 + 10

    Column {
        id: content
        x: 10
        y: 20
        width: root.innerWidth
        spacing: 10

        SectionHeader {
            width: parent.width
            visible: root.headerShown
            title: root.viewModel ? root.viewModel.sectionTitle : ""
            badge: root.variant !== "activity" && root.viewModel ? root.viewModel.titleLabelImg : ""
            moreTitle: root.viewModel ? root.viewModel.moreTitle : ""
            showMore: root.variant !== "mall"
            onMoreTapped: {
                if (root.variant === "activity") {
                    console.log("点击:" + root.viewModel.moreTitle + " >")
                    return
                }
                console.log("点击测试")
                root.viewModel.moreClicked()
            }
        }

        Grid {
            objectName: "programmeGrid"
            columns: Math.max(1, root.columns)
            spacing: 10

            Repeater {
                model: root.viewModel ? root.viewModel.visibleCount : 0

                delegate: Item {
                    id: card
                    objectName: "programmeCard"
                    readonly property var item: root.viewModel.item(index)
                    width: root.cellWidth
                    height: root.cellHeight

                    Column {
                        width: parent.width
                        spacing: root.variant === "standard" ? 0 : 10

                        NetworkImage {
                            width: root.variant === "activity" ? Math.min(320, card.width) : card.width
                            height: root.variant === "activity" ? 210
                                  : root.variant === "mall" ? card.width * 0.8 : card.width / 2
                            radius: 10
                            source: ImageSuffix.programmeCard(card.item.imageUrl)
                            placeholder: root.variant === "activity" ? "default" : "banner"
                            fillMode: root.variant === "activity" ? Image.PreserveAspectCrop : Image.Stretch

                            CornerLabel {
                                objectName: "cornerLabel"
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                visible: card.item.showLabel
                                text: card.item.label
                                color: card.item.labelColor
                                paddingX: root.variant === "activity" ? 3 : 5
                            }
                        }

                        Text {
                            objectName: "cardTitle"
                            width: parent.width
                            text: card.item.itemTitle
                            color: QUROThemeManager.fontColor
                            font.pixelSize: 16
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }

                        Text {
                            width: parent.width
                            text: card.item.itemDesc
                            color: QUROThemeManager.fontSecondaryColor
                            font.pixelSize: 13
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        activeFocusOnTab: true
                        Accessible.role: Accessible.ListItem
                        Accessible.name: card.item.itemTitle
                        Accessible.onPressAction: open()
                        onClicked: open()
                        function open() {
                            if (root.variant === "mall") {
                                console.log("点击了商品：" + card.item.itemTitle)
                                root.viewModel.openMallGoods(index)
                            } else {
                                root.viewModel.itemClicked(index)
                            }
                        }
                    }
                }
            }
        }
    }
}
