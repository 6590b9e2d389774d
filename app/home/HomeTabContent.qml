import QtQuick
import Zurma.Shell
import Zurma.Home

// The content navigator's root page: every tab page stacked, only the
// selected one visible; pages keep their state once built.
Item {
    id: root

    property HomeTopBarViewModel topBar
    property var pageArguments

    LoadStateView {
        objectName: "homeLoadingText"
        anchors.fill: parent
        loadState: root.topBar ? root.topBar.loadState : null
        loadingText: "正在加载数据......"
        fontSize: 16
        offlineRoute: "downloads"
    }

    Repeater {
        model: root.topBar && root.topBar.count >= 2 ? root.topBar.tabs : null

        delegate: Loader {
            id: page
            required property int index
            required property url pageComponent
            required property var pageProperties
            property string shown
            property bool completed: false

            objectName: "homeTabPage_" + index
            width: root.width
            height: root.height
            visible: index === root.topBar.currentIndex

            function show() {
                if (shown === pageComponent.toString())
                    return
                shown = pageComponent.toString()
                setSource(pageComponent, pageProperties)
            }
            // Both roles change together; read them once the row is updated.
            onPageComponentChanged: if (completed) Qt.callLater(show)
            Component.onCompleted: {
                completed = true
                show()
            }
        }
    }
}
