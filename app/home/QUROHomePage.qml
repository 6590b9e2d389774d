import QtQuick
import Zurma.Shell
import Zurma.Home

// The home window: the tab column at the left, the content navigator with
// the floating top bar at the right. Its navigation messages open the
// window-wide dialogs of the root item.
Rectangle {
    id: root

    property var pageArguments

    color: "#14161c"

    HomeTopBarViewModel {
        id: topBar
    }

    HomePageState {
        id: homeState
        topBar: topBar
        contentNavigator: contentNavigator
    }

    Item {
        id: windowContent
        anchors.fill: parent

        HomeTabColumn {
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
                fallbackComponent: Qt.resolvedUrl("HomeTabContent.qml")
                fallbackProperties: ({ topBar: topBar })
                onTopBarHideRequested: topBar.topBarVisible = false
                // The fallback page is left through the top bar's back control.
                onFallbackPushed: topBar.topBarVisible = true
            }

            NavigatorStack {
                objectName: "contentPages"
                anchors.fill: parent
                navigator: contentNavigator
                initialItem: HomeTabContent {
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
}
