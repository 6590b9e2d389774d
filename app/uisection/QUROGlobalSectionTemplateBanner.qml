import QtQuick
import QtQuick.Window
import Zurma.UISection

// Carousel of 600-wide pages over 60 pages that wrap around the items; the
// page in focus is drawn larger with a yellow border. 330 high.
Item {
    id: root
    objectName: "QUROGlobalSectionTemplateBanner"

    property QUROGlobalSectionBannerViewModel viewModel
    readonly property real screenWidth: Window.width > 0 ? Window.width : width
    readonly property int itemCount: viewModel ? viewModel.itemCount : 0
    readonly property int focusedItem: viewModel ? viewModel.currentPageIndex : 0

    implicitHeight: 330
    height: 330

    ListView {
        id: carousel
        objectName: "bannerCarousel"
        anchors.fill: parent
        orientation: ListView.Horizontal
        model: root.viewModel ? root.viewModel.pageCount : 0
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (width - 600) / 2
        preferredHighlightEnd: (width + 600) / 2
        highlightMoveDuration: 250
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Component.onCompleted: {
            if (root.viewModel && count > 0) {
                currentIndex = root.viewModel.initialPage
                positionViewAtIndex(currentIndex, ListView.Center)
            }
        }
        onMovementEnded: if (root.viewModel) root.viewModel.pageSettled(currentIndex)
        onCurrentIndexChanged: if (!moving && root.viewModel) root.viewModel.pageSettled(currentIndex)

        delegate: Item {
            id: page
            objectName: "bannerPage"
            required property int index
            readonly property int itemIndex: index % Math.max(1, root.itemCount)
            readonly property var item: root.viewModel.items[itemIndex]
            readonly property bool focused: itemIndex === root.focusedItem
            width: 600
            height: carousel.height

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: page.focused ? 0 : 2
                anchors.rightMargin: page.focused ? 0 : 2
                anchors.topMargin: page.focused ? 0 : 12
                anchors.bottomMargin: page.focused ? 0 : 12
                color: "transparent"
                border.width: 1
                border.color: page.focused ? "#ffe600" : "transparent"
                clip: true

                QURONetworkImage {
                    anchors.fill: parent
                    anchors.margins: 1
                    source: QUROImageSuffix.banner(page.item.imageUrl)
                    placeholder: "banner"
                    fillMode: Image.PreserveAspectCrop
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 1
                    height: titleText.implicitHeight + 10
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.26) }
                    }

                    Text {
                        id: titleText
                        objectName: "bannerTitle"
                        x: 10
                        y: 5
                        width: parent.width - 20
                        text: page.item.itemTitle
                        color: "white"
                        font.pixelSize: 16
                        elide: Text.ElideRight
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.viewModel.pageClicked(page.index)
            }
        }
    }

    Row {
        objectName: "bannerDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom

        Repeater {
            model: root.itemCount
            delegate: Item {
                required property int index
                width: 26
                height: 26
                Rectangle {
                    objectName: "bannerDot"
                    anchors.centerIn: parent
                    width: 6
                    height: 6
                    radius: 3
                    color: index === root.focusedItem ? "white" : Qt.rgba(0, 0, 0, 0.38)
                }
            }
        }
    }
}
