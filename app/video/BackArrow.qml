import QtQuick

// A back arrow; the page decides what going back means.
Item {
    id: arrow
    property color color: "white"
    signal clicked()

    width: 40
    height: 40
    onColorChanged: canvas.requestPaint()
    // A light arrow gets a dark disc, so it shows over bright pictures too.
    Rectangle {
        anchors.centerIn: parent
        width: 32
        height: 32
        radius: 16
        color: "#66000000"
        visible: arrow.color.hslLightness > 0.5
    }
    Canvas {
        id: canvas
        anchors.centerIn: parent
        width: 20
        height: 20
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = arrow.color
            ctx.lineWidth = 3
            ctx.beginPath()
            ctx.moveTo(14, 2)
            ctx.lineTo(5, 10)
            ctx.lineTo(14, 18)
            ctx.stroke()
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: arrow.clicked()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "返回"
        Accessible.onPressAction: arrow.clicked()
    }
}
