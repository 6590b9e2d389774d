import QtQuick
import Zurma.Shell
import Zurma.Home

// The home window: the tab column at the left, the content navigator with
// the floating top bar at the right, and the dialogs the desktop's
// navigation messages open.
Rectangle {
    id: root

    property var pageArguments

    color: "#14161c"

    HomeTopBarViewModel {
        id: topBar
    }

    QUROHomePageState {
        id: homeState
        topBar: topBar
        contentNavigator: contentNavigator
        onLoginDialogRequested: loginDialogLoader.source = "qrc:/qt-project.org/imports/Zurma/Mine/QUROLoginRegister.qml"
        onDownloadGuideRequested: downloadGuideLoader.active = true
    }

    Item {
        id: windowContent
        anchors.fill: parent

        QUROHomeTabColumn {
            id: tabColumn
            objectName: "homeTabColumn"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            topBar: topBar
            onTabTapped: index => homeState.clickIndex(index)
        }

        Item {
            id: rightArea
            anchors.left: tabColumn.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            Navigator {
                id: contentNavigator
                objectName: "contentNavigator"
                contentNavigator: true
                fallbackComponent: Qt.resolvedUrl("QUROHomeTabContent.qml")
                onTopBarHideRequested: topBar.topBarVisible = false
            }

            NavigatorStack {
                anchors.fill: parent
                navigator: contentNavigator
                initialItem: QUROHomeTabContent {
                    topBar: topBar
                }
            }

            QUROHomeRigthTopbar {
                objectName: "homeTopBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                visible: topBar.topBarVisible
                onOpenMine: homeState.openMine()
                onShowLogin: homeState.showLogin()
            }
        }
    }

    Loader {
        id: loginDialogLoader
        objectName: "loginDialogLoader"
        anchors.fill: parent
        onLoaded: {
            if (item.pageArguments !== undefined)
                item.pageArguments = {}
            if (item.backdropSource !== undefined)
                item.backdropSource = windowContent
        }
    }

    Connections {
        target: loginDialogLoader.item
        ignoreUnknownSignals: true
        function onClosed() {
            homeState.loginDialogClosed()
            loginDialogLoader.source = ""
        }
    }

    Loader {
        id: downloadGuideLoader
        objectName: "downloadGuideLoader"
        anchors.fill: parent
        active: false
        sourceComponent: QURODownloadGuide {
            backdropSource: windowContent
            downloadUrl: homeState.appDownloadUrl
            onClosed: downloadGuideLoader.active = false
        }
    }
}
