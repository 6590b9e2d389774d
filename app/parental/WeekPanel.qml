import QtQuick
import QtQuick.Controls
import Zurma.Parental

// "本周观看": the chart (7 days or 4 weeks), "看了什么" for the chosen bar,
// and "导出" of the last 90 days as CSV.
Column {
    id: panel
    objectName: "weekPanel"
    spacing: 12
    signal backRequested()

    WeekChartModel { id: chartModel }

    Row {
        spacing: 10
        ParentalButton {
            objectName: "weekByDay"
            primary: !chartModel.byWeek
            text: "近 7 天"
            onClicked: chartModel.byWeek = false
        }
        ParentalButton {
            objectName: "weekByWeek"
            primary: chartModel.byWeek
            text: "近 4 周"
            onClicked: chartModel.byWeek = true
        }
    }

    WeekChart {
        chartModel: chartModel
        width: panel.width
        height: 200
    }

    Row {
        spacing: 16
        Repeater {
            model: [{"colour": "#FFC83D", "name": "观看"}, {"colour": "#8C7BFF", "name": "睡前时段（家长放行）"},
                    {"colour": "#FF8A80", "name": chartModel.byWeek ? "每周上限（每日 × 7）" : "每日上限"}]
            Row {
                required property var modelData
                spacing: 6
                Rectangle { width: 12; height: 12; radius: 2; color: modelData.colour; anchors.verticalCenter: parent.verticalCenter }
                Text { text: modelData.name; color: Qt.rgba(1, 1, 1, 0.8); font.pixelSize: 12 }
            }
        }
    }

    Text {
        text: "看了什么 · " + chartModel.selectedLabel
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: "white"
        font.pixelSize: 15
        font.bold: true
    }

    ListView {
        id: watched
        objectName: "weekWatchedList"
        width: panel.width
        height: 120
        clip: true
        spacing: 6
        model: chartModel.programmes
        Text {
            visible: watched.count === 0
            text: "这一天没有观看记录"
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 13
        }
        delegate: Row {
            required property string title
            required property string cover
            required property int episodes
            required property int minutes
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: title + "，" + episodes + " 集，" + minutes + " 分钟"
            Rectangle {
                width: 64
                height: 36
                radius: 4
                color: "#3A3F4A"
                Image {
                    anchors.fill: parent
                    source: cover
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text { text: title; color: "white"; font.pixelSize: 13; elide: Text.ElideRight; width: 300 }
                Text { text: episodes + " 集 · " + minutes + " 分钟"; color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 12 }
            }
        }
    }

    Row {
        spacing: 10
        TextField {
            id: exportPath
            objectName: "weekExportPath"
            width: panel.width - 130
            height: 40
            placeholderText: "导出到（文件路径，如 ~/观看记录.csv）"
            Accessible.name: "导出文件路径"
        }
        ParentalButton {
            objectName: "weekExport"
            text: "导出"
            onClicked: chartModel.exportCsv(exportPath.text)
        }
    }
    Text {
        objectName: "weekExportText"
        visible: text.length > 0
        text: chartModel.exportText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        color: Qt.rgba(1, 1, 1, 0.7)
        font.pixelSize: 12
    }

    ParentalButton {
        objectName: "weekBack"
        primary: false
        text: "返回"
        onClicked: panel.backRequested()
    }
}
