import QtQuick

// A cover picture with a grey placeholder while loading or after a failure.
Item {
    property alias source: image.source

    Rectangle {
        anchors.fill: parent
        color: "#D8D8D8"
        radius: 4
        visible: image.status !== Image.Ready
        // Placeholder icon: a small picture frame.
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.35
            height: width * 0.75
            color: "transparent"
            border.color: "#AAAAAA"
            border.width: 2
            radius: 2
            Rectangle { x: parent.width * 0.2; y: parent.height * 0.25; width: parent.width * 0.2; height: width; radius: width / 2; color: "#AAAAAA" }
        }
    }
    Image {
        id: image
        objectName: "coverPicture"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready
    }
}
