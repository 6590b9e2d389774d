import QtQuick
import Zurma.Shell

// The back arrow of the page app bars.
Item {
    id: arrow
    signal clicked()

    width: 40
    height: 40

    Canvas {
        anchors.centerIn: parent
        width: 24
        height: 24
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = QUROThemeManager.fontColor
            ctx.lineWidth = 2.5
            ctx.beginPath()
            ctx.moveTo(15, 4)
            ctx.lineTo(7, 12)
            ctx.lineTo(15, 20)
            ctx.stroke()
        }
    }
    TouchArea {
        cursorShape: Qt.PointingHandCursor
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "返回"
        onClicked: arrow.clicked()
    }
}
