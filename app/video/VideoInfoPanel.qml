import QtQuick
import QtQuick.Controls
import Zurma.Shell
import Zurma.Video

// Title block, statistics, introduction, episodes and related videos.
// `portrait` switches the episode row to cards and adds earlier seasons.
Flickable {
    id: panel
    property VideoDetailVM vm
    property bool portrait: false
    property bool introExpanded: false

    clip: true
    contentHeight: content.implicitHeight + 20
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: content
        x: 16
        width: panel.width - 32
        spacing: 12
        topPadding: 12

        // Title block.
        Row {
            spacing: 8
            width: parent.width
            VideoBadge {
                anchors.verticalCenter: parent.verticalCenter
                label: VideoInfoUtils.getLabel(vm.videoType)
                colors: VideoInfoUtils.getLabelBgColor(vm.videoType)
            }
            Text {
                objectName: "videoTitle"
                text: vm.title
                color: QUROThemeManager.fontColor
                font.pixelSize: 20
                elide: Text.ElideRight
                width: Math.min(implicitWidth, parent.width - 80)
            }
            Canvas {
                objectName: "favouriteIcon"
                property bool filled: vm.isCollection
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter
                onFilledChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.beginPath()
                    for (let i = 0; i < 10; ++i) {
                        const r = i % 2 === 0 ? 10 : 4.5
                        const a = Math.PI / 5 * i - Math.PI / 2
                        ctx.lineTo(11 + r * Math.cos(a), 11 + r * Math.sin(a))
                    }
                    ctx.closePath()
                    ctx.lineWidth = 1.5
                    ctx.strokeStyle = "#FFC946"
                    ctx.fillStyle = "#FFC946"
                    if (filled) ctx.fill(); else ctx.stroke()
                }
                // A toggle: its name stays, its state says whether it is on.
                // The hit area reaches 44 x 44 around the star.
                MouseArea {
                    objectName: "favouriteToggle"
                    anchors.fill: parent
                    anchors.margins: -11
                    onClicked: vm.tapFavourite()
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "收藏"
                    Accessible.checkable: true
                    Accessible.checked: vm.isCollection
                    Accessible.onPressAction: vm.tapFavourite()
                    Accessible.onToggleAction: vm.tapFavourite()
                }
            }
        }

        // Statistics row.
        Row {
            spacing: 6
            Text { text: "▶"; color: QUROThemeManager.fontSecondaryColor; font.pixelSize: 12 }
            Text { objectName: "videoHeat"; text: vm.videoHeat; color: QUROThemeManager.fontSecondaryColor; font.pixelSize: 13 }
            Item { width: 16; height: 1 }
            Text { objectName: "playingSummary"; text: vm.playingSummary; color: QUROThemeManager.fontSecondaryColor; font.pixelSize: 13 }
            Text {
                objectName: "introToggle"
                text: "  简介 >"
                color: QUROThemeManager.fontSecondaryColor
                font.pixelSize: 13
                TouchArea {
                    onClicked: panel.introExpanded = !panel.introExpanded
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "简介"
                    Accessible.onPressAction: panel.introExpanded = !panel.introExpanded
                }
            }
            Item { width: 16; height: 1 }
            // A lesson still to be bought: the coin payment dialog.
            Rectangle {
                objectName: "buyLessonButton"
                visible: vm.needToPay
                anchors.verticalCenter: parent.verticalCenter
                width: buyText.implicitWidth + 16
                height: 22
                radius: 11
                color: "#0066CC"
                Text { id: buyText; anchors.centerIn: parent; text: "购买课程"; color: "white"; font.pixelSize: 12 }
                TouchArea {
                    onClicked: vm.payment.start()
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "购买课程"
                    Accessible.onPressAction: vm.payment.start()
                }
            }
            Item { visible: vm.needToPay; width: 8; height: 1 }
            // Plays this in the host's own player window.
            Rectangle {
                objectName: "openInNewWindowButton"
                visible: vm.hasVideo
                anchors.verticalCenter: parent.verticalCenter
                width: newWindowText.implicitWidth + 16
                height: 22
                radius: 11
                color: "transparent"
                border.color: "#A35200"
                Text { id: newWindowText; anchors.centerIn: parent; text: "在新窗口播放"; color: "#A35200"; font.pixelSize: 12 }
                TouchArea {
                    onClicked: NativeWindowLauncher.open(vm)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "在新窗口播放"
                    Accessible.onPressAction: NativeWindowLauncher.open(vm)
                }
            }
        }
        Text {
            objectName: "introduction"
            visible: panel.introExpanded
            width: parent.width
            text: vm.introduction
            color: QUROThemeManager.fontColor
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }

        // Episode buttons (landscape).
        ListView {
            id: episodeButtons
            objectName: "episodeButtons"
            visible: !panel.portrait
            width: parent.width
            height: 54
            orientation: ListView.Horizontal
            spacing: 0
            model: vm.episodes
            delegate: Item {
                width: 60
                height: 54
                Rectangle {
                    anchors.centerIn: parent
                    width: 52
                    height: 32
                    radius: 4
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: model.playing ? "#FF920F" : "#44434A" }
                        GradientStop { position: 1; color: model.playing ? "#FE4D2D" : "#44434A" }
                    }
                    Text { anchors.centerIn: parent; text: model.number; color: model.playing ? QUROThemeManager.fontColor : "white" }
                    Rectangle {
                        visible: model.tag.length > 0
                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: tagText.implicitWidth + 4
                        height: 12
                        radius: 2
                        color: "#E4B659"
                        Text { id: tagText; anchors.centerIn: parent; text: model.tag; font.pixelSize: 8; color: "#5C3A0B" }
                    }
                    TouchArea {
                        onClicked: vm.loadVideoInfo(model.id)
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: "第" + model.number + "集 " + model.title
                        Accessible.onPressAction: vm.loadVideoInfo(model.id)
                    }
                }
            }
            onCountChanged: positionAtPlaying()
            Connections {
                target: panel.vm
                function onDetailChanged() { episodeButtons.positionAtPlaying() }
            }
            function positionAtPlaying() {
                contentX = Math.max(0, Math.min(vm.playingIndex, count - 1)) * 60 + originX
                if (contentX + width > contentWidth) contentX = Math.max(originX, contentWidth - width + originX)
            }
        }

        // Episode cards (portrait).
        Text { visible: panel.portrait && vm.episodes.count > 0; text: "选集"; color: QUROThemeManager.fontColor; font.pixelSize: 16 }
        ListView {
            id: episodeCards
            visible: panel.portrait && vm.episodes.count > 0
            width: parent.width
            height: 180
            orientation: ListView.Horizontal
            spacing: 8
            model: vm.episodes
            delegate: Column {
                width: 162
                spacing: 4
                VideoCover {
                    width: 162; height: 92
                    source: model.cover
                    VideoBadge { anchors.right: parent.right; label: model.label; colors: model.labelColors }
                }
                Text {
                    width: 162
                    text: model.title
                    color: model.playing ? "#0066CC" : QUROThemeManager.fontColor
                    font.pixelSize: 13
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                TapHandler { onTapped: vm.loadVideoInfo(model.id) }
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: model.title
                Accessible.onPressAction: vm.loadVideoInfo(model.id)
            }
            onCountChanged: contentX = Math.max(0, vm.playingIndex) * 162
        }

        // Earlier seasons (portrait).
        Text { visible: panel.portrait && vm.historyShows.count > 0; text: "往季节目"; color: QUROThemeManager.fontColor; font.pixelSize: 16 }
        ListView {
            visible: panel.portrait && vm.historyShows.count > 0
            width: parent.width
            height: 160
            orientation: ListView.Horizontal
            spacing: 8
            model: vm.historyShows
            delegate: Column {
                width: 162
                VideoCover { width: 162; height: 92; source: model.cover }
                Text { width: 162; text: model.title; color: QUROThemeManager.fontColor; font.pixelSize: 14; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight }
                TapHandler { onTapped: vm.loadVideoInfo(model.itemId) }
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: model.title
                Accessible.onPressAction: vm.loadVideoInfo(model.itemId)
            }
        }

        // Related videos.
        Text {
            objectName: "relatedHeading"
            visible: !vm.isEducation && vm.surroundingVideos.count > 0
            text: "周边视频"
            color: QUROThemeManager.fontColor
            font.pixelSize: 16
        }
        ListView {
            visible: !vm.isEducation && vm.surroundingVideos.count > 0
            width: parent.width
            height: 180
            orientation: ListView.Horizontal
            spacing: 8
            model: vm.surroundingVideos
            delegate: Column {
                width: 162
                spacing: 4
                VideoCover {
                    width: 162; height: 92
                    source: model.cover
                    VideoBadge { anchors.right: parent.right; label: model.label; colors: model.labelColors }
                }
                Text { width: 162; text: model.title; color: QUROThemeManager.fontColor; font.pixelSize: 13; elide: Text.ElideRight }
                Text { width: 162; text: "正片>" + model.descript; color: QUROThemeManager.fontSecondaryColor; font.pixelSize: 10; elide: Text.ElideRight }
                TapHandler { onTapped: vm.loadVideoInfo(model.id) }
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: model.title
                Accessible.onPressAction: vm.loadVideoInfo(model.id)
            }
        }
    }
}
