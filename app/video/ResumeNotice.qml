import QtQuick
import Zurma.Video

// "从 mm:ss 继续播放" for a while after a resumed start, with "从头播放".
Rectangle {
    id: notice
    property WatchResume resume
    signal startOver()

    visible: resume !== null && resume.noticeShown
    width: row.implicitWidth + 24
    height: 40
    radius: 6
    color: "#CC000000"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12
        Text {
            objectName: "resumeNoticeText"
            anchors.verticalCenter: parent.verticalCenter
            text: notice.resume ? notice.resume.noticeText : ""
            color: "white"
            font.pixelSize: 14
        }
        PlayerChip {
            objectName: "resumeStartOver"
            anchors.verticalCenter: parent.verticalCenter
            text: "从头播放"
            primary: true
            onClicked: {
                notice.resume.dismissNotice()
                notice.startOver()
            }
        }
    }
}
