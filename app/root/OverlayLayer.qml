import QtQuick
import Zurma.Shell
import Zurma.Home
import Zurma.Mine
import Zurma.Parental

// The window-wide layer: the sign-in dialog, the download guide and the
// parental dialog, the rest screen, then the loading spinner and toasts on top.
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

    Loader {
        objectName: "parentalDialogLoader"
        anchors.fill: parent
        active: OverlayCenter.parentalSettingsOpen
        sourceComponent: ParentalSettingsDialog {
            backdropSource: overlay.backdropSource
            onClosed: OverlayCenter.closeParentalSettings()
        }
    }

    Loader {
        objectName: "breakPromptLoader"
        anchors.fill: parent
        active: RestScreenState.breakShown && !RestScreenState.restShown
        sourceComponent: BreakPrompt {}
    }

    // Above every dialog: only the PIN closes it.
    Loader {
        objectName: "restScreenLoader"
        anchors.fill: parent
        active: RestScreenState.restShown
        sourceComponent: RestScreen {}
    }

    // Esc closes the dialog on top.
    Shortcut {
        sequence: "Esc"
        enabled: OverlayCenter.signInOpen || OverlayCenter.downloadGuideOpen
        onActivated: OverlayCenter.downloadGuideOpen ? OverlayCenter.closeDownloadGuide() : OverlayCenter.closeSignIn()
    }

    LoadingLayer {
        anchors.fill: parent
    }
}
