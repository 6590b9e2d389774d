import QtQuick

// Icons of the player window, drawn here: "play", "pause", "next", "sound",
// "mute", "fullscreen", "home", "more".
Canvas {
    id: glyph
    property string kind: "play"
    property color color: "white"

    width: 22
    height: 22
    onKindChanged: requestPaint()
    onColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        const w = width, h = height
        ctx.reset()
        ctx.fillStyle = color
        ctx.strokeStyle = color
        ctx.lineWidth = 2
        ctx.lineJoin = "round"
        ctx.beginPath()
        if (kind === "play") {
            ctx.moveTo(w * 0.28, h * 0.18); ctx.lineTo(w * 0.82, h * 0.5); ctx.lineTo(w * 0.28, h * 0.82)
            ctx.closePath(); ctx.fill()
        } else if (kind === "pause") {
            ctx.fillRect(w * 0.24, h * 0.18, w * 0.17, h * 0.64)
            ctx.fillRect(w * 0.59, h * 0.18, w * 0.17, h * 0.64)
        } else if (kind === "next") {
            ctx.moveTo(w * 0.2, h * 0.2); ctx.lineTo(w * 0.66, h * 0.5); ctx.lineTo(w * 0.2, h * 0.8)
            ctx.closePath(); ctx.fill()
            ctx.fillRect(w * 0.68, h * 0.2, w * 0.13, h * 0.6)
        } else if (kind === "sound" || kind === "mute") {
            ctx.moveTo(w * 0.12, h * 0.38); ctx.lineTo(w * 0.3, h * 0.38); ctx.lineTo(w * 0.54, h * 0.16)
            ctx.lineTo(w * 0.54, h * 0.84); ctx.lineTo(w * 0.3, h * 0.62); ctx.lineTo(w * 0.12, h * 0.62)
            ctx.closePath(); ctx.fill()
            ctx.beginPath()
            if (kind === "sound") {
                ctx.arc(w * 0.56, h * 0.5, w * 0.2, -Math.PI / 3, Math.PI / 3)
                ctx.stroke()
                ctx.beginPath()
                ctx.arc(w * 0.56, h * 0.5, w * 0.34, -Math.PI / 3, Math.PI / 3)
            } else {
                ctx.moveTo(w * 0.66, h * 0.36); ctx.lineTo(w * 0.9, h * 0.64)
                ctx.moveTo(w * 0.9, h * 0.36); ctx.lineTo(w * 0.66, h * 0.64)
            }
            ctx.stroke()
        } else if (kind === "fullscreen") {
            const a = w * 0.18, b = w * 0.82, c = w * 0.38, d = w * 0.62
            ctx.moveTo(a, c); ctx.lineTo(a, a); ctx.lineTo(c, a)
            ctx.moveTo(d, a); ctx.lineTo(b, a); ctx.lineTo(b, c)
            ctx.moveTo(b, d); ctx.lineTo(b, b); ctx.lineTo(d, b)
            ctx.moveTo(c, b); ctx.lineTo(a, b); ctx.lineTo(a, d)
            ctx.stroke()
        } else if (kind === "home") {
            ctx.moveTo(w * 0.14, h * 0.5); ctx.lineTo(w * 0.5, h * 0.18); ctx.lineTo(w * 0.86, h * 0.5)
            ctx.moveTo(w * 0.26, h * 0.42); ctx.lineTo(w * 0.26, h * 0.84); ctx.lineTo(w * 0.74, h * 0.84); ctx.lineTo(w * 0.74, h * 0.42)
            ctx.stroke()
        } else if (kind === "more") {
            for (let i = 0; i < 3; ++i) {
                ctx.beginPath()
                ctx.arc(w * (0.25 + i * 0.25), h * 0.5, w * 0.07, 0, Math.PI * 2)
                ctx.fill()
            }
        }
    }
}
