import QtQuick
import QtQuick.Controls
import Zurma.Media
import Zurma.Player
import Zurma.Shell
import Zurma.UISection
import Zurma.WatchTime
import Zurma.Downloads

// A kept episode playing from the disk, with the programme's other kept
// episodes beside it. Works without the service.
Rectangle {
    id: page
    objectName: "OfflinePlayerPage"

    property var pageArguments
    readonly property alias viewModel: vm

    color: QUROThemeManager.backgroundColor

    OfflinePlayerViewModel {
        id: vm
        downloadId: page.pageArguments && page.pageArguments.downloadId ? Number(page.pageArguments.downloadId) : 0
    }

    PageAppBar {
        id: bar
        width: parent.width
        onBackClicked: page.Navigation.back()
        Text {
            anchors.centerIn: parent
            width: parent.width - 160
            horizontalAlignment: Text.AlignHCenter
            text: vm.title + (vm.episodeTitle.length > 0 ? "  " + vm.episodeTitle : "")
            color: QUROThemeManager.fontColor
            font.pixelSize: 18
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: stage
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: side.left
        anchors.margins: 16
        height: width * 9 / 16
        color: "black"

        NetworkImage {
            anchors.fill: parent
            visible: vm.source.toString().length === 0
            source: vm.cover
            fillMode: Image.PreserveAspectCrop
            opacity: 0.4
        }
        Text {
            objectName: "offlineRefusal"
            anchors.centerIn: parent
            width: parent.width - 48
            visible: vm.refusal.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: vm.refusal
            color: "white"
            font.pixelSize: 18
        }

        // A new player for every file, as on the detail page.
        Repeater {
            model: vm.source.toString().length > 0 ? [vm.source.toString()] : []

            Item {
                id: session
                objectName: "offlineSession"
                required property string modelData
                readonly property alias player: player
                anchors.fill: parent

                MpvPlayer { id: player }
                TarvoController {
                    id: controller
                    objectName: "offlineController"
                    videoController: player
                    source: session.modelData
                    aspectRatio: 16 / 9
                    speedOptions: [0.75, 1.0, 1.5, 2.0]
                    onPlayComplete: vm.episodeEnded()
                }
                Tarvo {
                    id: shell
                    anchors.fill: parent
                    controller: controller
                    onBackRequested: page.Navigation.back()
                }
                // The parents' history counts it like any other playing.
                Binding { target: shell.watch; property: "programmeId"; value: vm.programmeId }
                Binding { target: shell.watch; property: "title"; value: vm.title }
                Binding { target: shell.watch; property: "coverUrl"; value: vm.cover }
                Binding { target: shell.watch; property: "episodeId"; value: vm.episodeId }
                Loader {
                    anchors.fill: parent
                    z: 10
                    active: vm.resting
                    sourceComponent: RestAfterEpisodeCard {
                        objectName: "restAfterEpisodeCard"
                        onDismissed: vm.dismissRest()
                    }
                }
            }
        }
    }

    ListView {
        id: side
        objectName: "offlineEpisodes"
        anchors.top: bar.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 240
        spacing: 8
        clip: true
        model: vm.episodes
        Accessible.role: Accessible.List
        Accessible.name: "已下载的剧集"

        delegate: Button {
            required property var modelData
            width: ListView.view.width
            text: modelData.title
            highlighted: modelData.downloadId === vm.downloadId
            Accessible.name: text
            onClicked: vm.downloadId = modelData.downloadId
        }
    }
}
