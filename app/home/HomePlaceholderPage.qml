import QtQuick

// Stands for a tab page that has not been built yet.
Item {
    property var pageArguments

    Text {
        objectName: "placeholderText"
        anchors.centerIn: parent
        text: "数据加载中~"
        color: "white"
        font.pixelSize: 18
    }
}
