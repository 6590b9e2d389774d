import QtQuick
import Zurma.Shell

// A white back arrow that closes the page when the root navigator can go back.
Item {
    width: 40
    height: 40
    Canvas {
        anchors.centerIn: parent
        width: 20
        height: 20
        onPaint: {
            const ctx = getContext("2d")
            ctx.strokeStyle = "white"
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
        onClicked: {
            const navigator = QUROMethodChannel.rootNavigator
            if (navigator && navigator.depth > 1)
                navigator.pop()
        }
    }
}
