import QtQuick
import Zurma.Parental

// Bars of minutes watched, the bedtime part on top in its own colour, and
// the limit as a line. Tapping a bar chooses it.
Item {
    id: chart
    objectName: "weekChart"
    required property WeekChartModel chartModel

    readonly property int scale: Math.max(1, chartModel.scaleMinutes)
    readonly property real plotTop: 22
    readonly property real plotHeight: height - plotTop - 30
    readonly property color watchedColour: "#FFC83D"
    readonly property color bedtimeColour: "#8C7BFF"

    function yOf(minutes) { return plotTop + plotHeight * (1 - minutes / scale) }

    // The base line.
    Rectangle {
        x: 0
        y: chart.yOf(0)
        width: chart.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.3)
    }

    Row {
        id: bars
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: chart.chartModel.bars
            Item {
                id: slot
                required property int index
                required property string label
                required property int minutes
                required property int bedtimeMinutes
                required property string accessibleName
                readonly property bool chosen: chart.chartModel.selectedIndex === index
                width: bars.width / Math.max(1, chart.chartModel.bars.count)
                height: bars.height

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: chart.yOf(slot.minutes) - height - 2
                    Accessible.ignored: true
                    text: slot.minutes
                    color: "white"
                    font.pixelSize: 12
                }
                Rectangle {
                    id: column
                    objectName: "weekBar"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(36, slot.width * 0.6)
                    y: chart.yOf(slot.minutes)
                    height: chart.plotHeight * slot.minutes / chart.scale
                    radius: 3
                    color: chart.watchedColour
                    opacity: slot.chosen ? 1 : 0.75
                    Rectangle {
                        objectName: "weekBarBedtime"
                        width: parent.width
                        height: parent.height * (slot.minutes > 0 ? slot.bedtimeMinutes / slot.minutes : 0)
                        radius: 3
                        color: chart.bedtimeColour
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: chart.yOf(0) + 6
                    Accessible.ignored: true
                    text: slot.label
                    color: slot.chosen ? "white" : Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 12
                    font.bold: slot.chosen
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: chart.chartModel.selectedIndex = slot.index
                    activeFocusOnTab: true
                    Keys.onSpacePressed: chart.chartModel.selectedIndex = slot.index
                    Accessible.role: Accessible.Button
                    Accessible.name: slot.accessibleName
                    Accessible.onPressAction: chart.chartModel.selectedIndex = slot.index
                }
            }
        }
    }

    // The limit: a dashed line with its figure.
    Item {
        objectName: "weekLimitLine"
        visible: chart.chartModel.limitMinutes > 0
        y: chart.yOf(chart.chartModel.limitMinutes)
        width: chart.width
        height: 2
        Row {
            spacing: 4
            Repeater {
                model: Math.ceil(chart.width / 10)
                Rectangle { width: 6; height: 2; color: "#FF8A80" }
            }
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.top
            Accessible.ignored: true
            text: "上限 " + chart.chartModel.limitMinutes + " 分钟"
            color: "#FF8A80"
            font.pixelSize: 12
        }
    }
}
