import QtQuick

// The player's icons, drawn here: "play", "pause", "replay", "volumeUp",
// "volumeOff", "fullscreen", "fullscreenExit", "back", "error", "check".
Canvas {
    id: icon
    property string kind: "play"
    property color color: "white"

    implicitWidth: 24
    implicitHeight: 24
    onKindChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height) / 24
        ctx.translate((width - 24 * s) / 2, (height - 24 * s) / 2)
        ctx.scale(s, s)
        ctx.fillStyle = icon.color
        ctx.strokeStyle = icon.color
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        switch (icon.kind) {
        case "play":
            ctx.beginPath(); ctx.moveTo(7, 4); ctx.lineTo(20, 12); ctx.lineTo(7, 20); ctx.closePath(); ctx.fill()
            break
        case "pause":
            ctx.fillRect(6, 4, 4, 16); ctx.fillRect(14, 4, 4, 16)
            break
        case "replay":
            ctx.beginPath(); ctx.arc(12, 13, 7, -Math.PI * 0.6, Math.PI * 1.3); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(5, 3); ctx.lineTo(10, 5); ctx.lineTo(6, 9); ctx.closePath(); ctx.fill()
            break
        case "volumeUp":
        case "volumeOff":
            ctx.beginPath(); ctx.moveTo(3, 9); ctx.lineTo(7, 9); ctx.lineTo(12, 4); ctx.lineTo(12, 20)
            ctx.lineTo(7, 15); ctx.lineTo(3, 15); ctx.closePath(); ctx.fill()
            if (icon.kind === "volumeUp") {
                ctx.beginPath(); ctx.arc(12, 12, 4, -Math.PI / 3, Math.PI / 3); ctx.stroke()
                ctx.beginPath(); ctx.arc(12, 12, 8, -Math.PI / 3, Math.PI / 3); ctx.stroke()
            } else {
                ctx.beginPath(); ctx.moveTo(15, 9); ctx.lineTo(21, 15); ctx.moveTo(21, 9); ctx.lineTo(15, 15); ctx.stroke()
            }
            break
        case "fullscreen":
            ctx.beginPath()
            ctx.moveTo(4, 9); ctx.lineTo(4, 4); ctx.lineTo(9, 4)
            ctx.moveTo(15, 4); ctx.lineTo(20, 4); ctx.lineTo(20, 9)
            ctx.moveTo(20, 15); ctx.lineTo(20, 20); ctx.lineTo(15, 20)
            ctx.moveTo(9, 20); ctx.lineTo(4, 20); ctx.lineTo(4, 15)
            ctx.stroke()
            break
        case "fullscreenExit":
            ctx.beginPath()
            ctx.moveTo(4, 9); ctx.lineTo(9, 9); ctx.lineTo(9, 4)
            ctx.moveTo(15, 4); ctx.lineTo(15, 9); ctx.lineTo(20, 9)
            ctx.moveTo(20, 15); ctx.lineTo(15, 15); ctx.lineTo(15, 20)
            ctx.moveTo(9, 20); ctx.lineTo(9, 15); ctx.lineTo(4, 15)
            ctx.stroke()
            break
        case "back":
            ctx.lineWidth = 2.5
            ctx.beginPath(); ctx.moveTo(15, 4); ctx.lineTo(7, 12); ctx.lineTo(15, 20); ctx.stroke()
            break
        case "error":
            ctx.beginPath(); ctx.arc(12, 12, 10, 0, Math.PI * 2); ctx.fill()
            ctx.fillStyle = "black"
            ctx.fillRect(11, 6, 2, 8); ctx.fillRect(11, 16, 2, 2)
            break
        case "check":
            ctx.beginPath(); ctx.moveTo(5, 12); ctx.lineTo(10, 17); ctx.lineTo(19, 7); ctx.stroke()
            break
        }
    }
}
