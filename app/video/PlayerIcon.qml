import QtQuick

// Control-bar icons drawn here: "play", "pause", "sound", "mute", "maximize".
Canvas {
    id: icon
    property string kind: "play"
    property color color: "white"

    width: 24
    height: 24
    onKindChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        const w = width, h = height
        ctx.reset()
        ctx.fillStyle = color
        ctx.strokeStyle = color
        ctx.lineWidth = 2
        ctx.beginPath()
        if (kind === "play") {
            ctx.moveTo(w * 0.25, h * 0.15); ctx.lineTo(w * 0.85, h * 0.5); ctx.lineTo(w * 0.25, h * 0.85)
            ctx.closePath(); ctx.fill()
        } else if (kind === "pause") {
            ctx.fillRect(w * 0.22, h * 0.15, w * 0.18, h * 0.7)
            ctx.fillRect(w * 0.6, h * 0.15, w * 0.18, h * 0.7)
        } else if (kind === "sound" || kind === "mute") {
            ctx.moveTo(w * 0.1, h * 0.38); ctx.lineTo(w * 0.3, h * 0.38); ctx.lineTo(w * 0.55, h * 0.15)
            ctx.lineTo(w * 0.55, h * 0.85); ctx.lineTo(w * 0.3, h * 0.62); ctx.lineTo(w * 0.1, h * 0.62)
            ctx.closePath(); ctx.fill()
            ctx.beginPath()
            if (kind === "sound") {
                ctx.arc(w * 0.55, h * 0.5, w * 0.3, -Math.PI / 4, Math.PI / 4)
            } else {
                ctx.moveTo(w * 0.68, h * 0.35); ctx.lineTo(w * 0.92, h * 0.65)
                ctx.moveTo(w * 0.92, h * 0.35); ctx.lineTo(w * 0.68, h * 0.65)
            }
            ctx.stroke()
        } else if (kind === "maximize") {
            ctx.moveTo(w * 0.15, h * 0.4); ctx.lineTo(w * 0.15, h * 0.15); ctx.lineTo(w * 0.4, h * 0.15)
            ctx.moveTo(w * 0.6, h * 0.15); ctx.lineTo(w * 0.85, h * 0.15); ctx.lineTo(w * 0.85, h * 0.4)
            ctx.moveTo(w * 0.85, h * 0.6); ctx.lineTo(w * 0.85, h * 0.85); ctx.lineTo(w * 0.6, h * 0.85)
            ctx.moveTo(w * 0.4, h * 0.85); ctx.lineTo(w * 0.15, h * 0.85); ctx.lineTo(w * 0.15, h * 0.6)
            ctx.stroke()
        }
    }
}
