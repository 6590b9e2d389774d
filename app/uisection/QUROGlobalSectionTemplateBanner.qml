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

    // One page to the left (-1) or right (+1), within the 60 pages.
    function stepPage(step) {
        const target = Math.max(0, Math.min(carousel.count - 1, carousel.currentIndex + step))
        if (target !== carousel.currentIndex)
            carousel.currentIndex = target
    }

    HoverHandler {
        id: hover
    }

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
            // The view model can go before its pages when the section is removed.
            readonly property var item: root.viewModel ? root.viewModel.item(itemIndex) : ({ imageUrl: "", itemTitle: "" })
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

                NetworkImage {
                    anchors.fill: parent
                    anchors.margins: 1
                    source: ImageSuffix.banner(page.item.imageUrl)
                    placeholder: "banner"
                    fillMode: Image.PreserveAspectCrop
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 1
                    height: titleText.implicitHeight + 10
                    // Dark enough under the title for white text on any picture.
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.6) }
                        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.72) }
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
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: page.item.itemTitle
                Accessible.onPressAction: root.viewModel.pageClicked(page.index)
            }
        }
    }

    // The horizontal wheel pages the carousel, one page per notch; a
    // vertical wheel is left to the page around the banner.
    MouseArea {
        objectName: "bannerWheel"
        Accessible.ignored: true
        anchors.fill: carousel
        acceptedButtons: Qt.NoButton
        property real pending: 0

        onWheel: (wheel) => {
            const across = wheel.angleDelta.x
            if (across === 0 || Math.abs(across) < Math.abs(wheel.angleDelta.y)) {
                wheel.accepted = false
                return
            }
            if (pending !== 0 && (pending > 0) !== (across > 0))
                pending = 0
            pending += across
            while (Math.abs(pending) >= 120) {
                // A positive delta scrolls towards the start.
                root.stepPage(pending > 0 ? -1 : 1)
                pending -= pending > 0 ? 120 : -120
            }
        }
    }

    component Arrow: Rectangle {
        id: arrow
        property int step
        width: 44
        height: 44
        radius: 22
        anchors.verticalCenter: parent.verticalCenter
        color: arrowArea.containsMouse ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.38)
        visible: hover.hovered && root.itemCount > 0
                 && (step < 0 ? carousel.currentIndex > 0 : carousel.currentIndex < carousel.count - 1)

        // A chevron of two strokes, pointing the way it pages.
        Item {
            anchors.centerIn: parent
            width: 14
            height: 14
            rotation: arrow.step < 0 ? 180 : 0
            Repeater {
                model: [45, -45]
                Rectangle {
                    required property int modelData
                    x: 0.5
                    y: 5.5
                    width: 11
                    height: 3
                    radius: 1.5
                    color: "white"
                    transformOrigin: Item.Right
                    rotation: modelData
                }
            }
        }

        MouseArea {
            id: arrowArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.stepPage(arrow.step)
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: arrow.step < 0 ? "上一张" : "下一张"
            Accessible.onPressAction: root.stepPage(arrow.step)
        }
    }

    Arrow {
        objectName: "bannerPrevious"
        anchors.left: parent.left
        anchors.leftMargin: 16
        step: -1
    }

    Arrow {
        objectName: "bannerNext"
        anchors.right: parent.right
        anchors.rightMargin: 16
        step: 1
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
