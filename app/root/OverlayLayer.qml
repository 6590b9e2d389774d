import QtQuick
import Zurma.Shell
import Zurma.Home
import Zurma.Mine

// The window-wide layer: the sign-in dialog and the download guide, then
// the loading spinner and toasts on top.
Item {
    id: overlay

    // What the dialogs blur: the pages under the layer.
    property Item backdropSource

    Loader {
        objectName: "signInDialogLoader"
        anchors.fill: parent
        active: OverlayCenter.signInOpen
        sourceComponent: QUROLoginRegister {
            pageArguments: ({})
            backdropSource: overlay.backdropSource
            onClosed: OverlayCenter.closeSignIn()
        }
    }

    Loader {
        objectName: "downloadGuideLoader"
        anchors.fill: parent
        active: OverlayCenter.downloadGuideOpen
        sourceComponent: QURODownloadGuide {
            backdropSource: overlay.backdropSource
            downloadUrl: OverlayCenter.downloadGuideUrl
            onClosed: OverlayCenter.closeDownloadGuide()
        }
    }

    LoadingLayer {
        anchors.fill: parent
    }
}
