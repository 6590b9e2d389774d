import QtQuick

// The home page. Shows its initial text until the tabs arrive.
Rectangle {
    color: "#f6f6f6"

    Text {
        objectName: "homeLoadingText"
        anchors.centerIn: parent
        text: "正在加载数据......"
        font.pixelSize: 16
    }
}
