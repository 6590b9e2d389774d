import QtQuick
import Zurma.Shell
import Zurma.Parental

// The window-wide layer: the sign-in dialog, the download guide, the VIP
// purchase sheet and the parental dialog, the rest screen, then the loading
// spinner and toasts on top.
// The dialogs load by address when first shown, so start-up does not load
// their types.
Item {
    id: overlay

    // What the dialogs blur: the pages under the layer.
    property Item backdropSource
    // A dialog covers the pages (the pages' own confirmations included).
    readonly property bool modalOpen: OverlayCenter.signInOpen || OverlayCenter.downloadGuideOpen
        || VipBuyFlow.sheetVisible || OverlayCenter.parentalSettingsOpen || breakPrompt.active
        || RestScreenState.restShown || OverlayCenter.pageDialogOpen

    function dialogUrl(module, name) {
        return "qrc:/qt-project.org/imports/Zurma/" + module + "/" + name + ".qml"
    }

    // The rest screen covers every other dialog.
    ModalScope {
        anchors.fill: parent
        covered: RestScreenState.restShown
        Accessible.role: Accessible.Pane

        Loader {
            objectName: "signInDialogLoader"
            anchors.fill: parent
            active: OverlayCenter.signInOpen
            source: overlay.dialogUrl("Mine", "QUROLoginRegister")
            onLoaded: {
                item.pageArguments = {}
                item.backdropSource = Qt.binding(() => overlay.backdropSource)
                item.closed.connect(OverlayCenter.closeSignIn)
            }
        }

        Loader {
            objectName: "downloadGuideLoader"
            anchors.fill: parent
            active: OverlayCenter.downloadGuideOpen
            source: overlay.dialogUrl("Home", "QURODownloadGuide")
            onLoaded: {
                item.backdropSource = Qt.binding(() => overlay.backdropSource)
                item.downloadUrl = Qt.binding(() => OverlayCenter.downloadGuideUrl)
                item.closed.connect(OverlayCenter.closeDownloadGuide)
            }
        }

        // After the VIP purchase page went to the browser.
        Loader {
            objectName: "vipBuySheetLoader"
            anchors.fill: parent
            active: VipBuyFlow.sheetVisible
            source: overlay.dialogUrl("Shell", "VipBuySheet")
        }

        Loader {
            objectName: "parentalDialogLoader"
            anchors.fill: parent
            active: OverlayCenter.parentalSettingsOpen
            source: overlay.dialogUrl("Parental", "ParentalSettingsDialog")
            onLoaded: {
                item.backdropSource = Qt.binding(() => overlay.backdropSource)
                item.closed.connect(OverlayCenter.closeParentalSettings)
            }
        }

        Loader {
            id: breakPrompt
            objectName: "breakPromptLoader"
            anchors.fill: parent
            active: RestScreenState.breakShown && !RestScreenState.restShown
            source: overlay.dialogUrl("Parental", "BreakPrompt")
        }
    }

    // Above every dialog: only the PIN closes it.
    Loader {
        objectName: "restScreenLoader"
        anchors.fill: parent
        active: RestScreenState.restShown
        source: overlay.dialogUrl("Parental", "RestScreen")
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
