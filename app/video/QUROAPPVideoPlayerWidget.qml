import QtQuick
import Zurma.Media
import Zurma.Player
import Zurma.Shell
import Zurma.Video
import Zurma.WatchTime

// The touch form factor's player area: each play address gets a new player
// and a new shell controller (the previous ones record their progress and
// go), also when another episode comes with the same URL.
Item {
    id: widget
    property string url
    // Changes with every play address the page receives.
    property int playSerial
    property VideoDetailVM viewModel
    property Navigator navigator: QUROMethodChannel.rootNavigator
    signal backRequested()

    // The address that plays, as a one-entry model. A new address changes the
    // URL and the serial one after the other: the player is rebuilt once.
    property var stream: []
    function takeStream() {
        const playing = stream.length > 0 ? stream[0] : null
        if (url.length === 0)
            stream = []
        else if (!playing || playing.url !== url || playing.serial !== playSerial)
            stream = [{"url": url, "serial": playSerial}]
    }
    onUrlChanged: Qt.callLater(takeStream)
    onPlaySerialChanged: Qt.callLater(takeStream)
    Component.onCompleted: takeStream()

    Repeater {
        model: widget.stream

        Item {
            id: session
            required property var modelData
            readonly property string url: modelData.url
            property bool restCardShown: false
            width: widget.width
            height: widget.height

            MpvPlayer { id: player }

            TarvoController {
                id: controller
                objectName: "tarvoController"
                videoController: player
                source: session.url
                aspectRatio: 16 / 9
                speedOptions: [0.75, 1.0, 1.5, 2.0]
                videoType: widget.viewModel ? widget.viewModel.videoType : ""
                freePreviewTime: widget.viewModel && widget.viewModel.vipVideoFreeTime > 0
                                 ? widget.viewModel.vipVideoFreeTime : undefined
                payRequired: widget.viewModel ? widget.viewModel.needToPay : false
                audioCoverUrl: widget.viewModel ? widget.viewModel.audioCover : ""
                placeholder: Component {
                    Rectangle {
                        color: "#1E1E24"
                        Text { anchors.centerIn: parent; text: "ZURMA"; color: "#8C8C99"; font.pixelSize: 32; font.bold: true }
                    }
                }
                onPlayComplete: recorder.playComplete()
                onBuyVideo: if (widget.viewModel) widget.viewModel.payment.start()
            }

            PlayerMediaControls {
                objectName: "playerMediaControls"
                player: player
                viewModel: widget.viewModel
                fullScreen: controller.isFullScreen
                onToggleFullScreenRequested: controller.toggleFullScreen()
                onExitFullScreenRequested: controller.exitFullScreen()
            }

            WatchProgressRecorder {
                id: recorder
                viewModel: widget.viewModel
                player: player
                onRestedAfterEpisode: session.restCardShown = true
            }

            Connections {
                target: widget.viewModel
                function onPaymentSucceeded() {
                    controller.payRequired = false
                    controller.play()
                }
            }

            Tarvo {
                id: shell
                anchors.fill: parent
                controller: controller
                navigator: widget.navigator
                onBackRequested: widget.backRequested()
            }

            Loader {
                anchors.fill: parent
                z: 10
                active: session.restCardShown
                sourceComponent: RestAfterEpisodeCard {
                    objectName: "restAfterEpisodeCard"
                    onDismissed: session.restCardShown = false
                }
            }

            Binding { target: shell.watch; property: "programmeId"; value: widget.viewModel ? widget.viewModel.programmeId : "" }
            Binding { target: shell.watch; property: "title"; value: widget.viewModel ? widget.viewModel.title : "" }
            Binding { target: shell.watch; property: "coverUrl"; value: widget.viewModel ? widget.viewModel.coverUrl : "" }
            Binding { target: shell.watch; property: "episodeId"; value: widget.viewModel ? widget.viewModel.episodeId : "" }

            Component.onCompleted: {
                recorder.alyId = widget.viewModel ? widget.viewModel.alyId : ""
                console.log("-----info.url! = " + session.url)
            }
            Component.onDestruction: recorder.dispose()
        }
    }
}
