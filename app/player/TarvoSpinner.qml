import QtQuick

// The buffering indicator: a turning arc.
Canvas {
    id: spinner
    property color color: "white"
    property real strokeWidth: 4
    implicitWidth: 40
    implicitHeight: 40
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = spinner.color
        ctx.lineWidth = spinner.strokeWidth
        ctx.lineCap = "round"
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, Math.min(width, height) / 2 - strokeWidth, 0, Math.PI * 1.5)
        ctx.stroke()
    }
    RotationAnimator on rotation {
        running: spinner.visible
        from: 0; to: 360; duration: 1000
        loops: Animation.Infinite
    }
}
