import QtQuick
import QtQuick.Window
import Zurma.UISection
import Zurma.Mall

// The mall carousel: 750-wide pages, 300 high, dots for the items.
Item {
    id: root
    objectName: "QUROMallBannerWidget"

    property QUROMallBannerViewModel viewModel
    readonly property int itemCount: viewModel ? viewModel.itemCount : 0

    implicitHeight: 300
    height: 300

    ListView {
        id: carousel
        objectName: "mallBannerCarousel"
        anchors.fill: parent
        orientation: ListView.Horizontal
        model: root.viewModel ? root.viewModel.pageCount : 0
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (width - 750) / 2
        preferredHighlightEnd: (width + 750) / 2
        highlightMoveDuration: 250
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Component.onCompleted: {
            if (root.viewModel && count > 0) {
                currentIndex = root.viewModel.initialPage
                positionViewAtIndex(currentIndex, ListView.Center)
            }
        }
        onCurrentIndexChanged: if (root.viewModel) root.viewModel.pageSettled(currentIndex)

        delegate: Item {
            id: page
            objectName: "mallBannerPage"
            required property int index
            readonly property var item: root.viewModel.item(root.viewModel.itemIndex(index))
            width: 750
            height: carousel.height

            NetworkImage {
                id: picture
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                source: ImageSuffix.banner(page.item.imageUrl)
                placeholder: "banner"
                fillMode: Image.PreserveAspectFit
            }

            Rectangle {
                anchors.left: picture.left
                anchors.right: picture.right
                anchors.bottom: picture.bottom
                height: 40
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.26) }
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "轮播图 " + (page.index + 1)
                onClicked: root.viewModel.openPage(page.index)
            }
        }
    }

    Row {
        objectName: "mallBannerDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        spacing: 10

        Repeater {
            model: root.itemCount
            delegate: Rectangle {
                required property int index
                width: 6
                height: 6
                radius: 3
                color: index === root.viewModel.focusedIndex ? "white" : Qt.rgba(0, 0, 0, 0.38)
            }
        }
    }
}
