import QtQuick
import Zurma.Shell
import Zurma.Art

// The list of cities over a dimmed page; a tap outside closes it.
Item {
    id: root
    objectName: "cityPicker"

    property CityPickerViewModel viewModel

    visible: viewModel !== null && viewModel.opened
    z: 10

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)

        MouseArea {
            anchors.fill: parent
            onClicked: root.viewModel.close()
        }
    }

    Rectangle {
        x: 10
        y: 60
        width: 240
        height: Math.min(root.height - 80, 60 + Math.max(1, list.count) * 50)
        radius: 10
        color: QUROThemeManager.cardBackgroundColor

        Text {
            x: 20
            height: 50
            verticalAlignment: Text.AlignVCenter
            text: "选择城市"
            color: QUROThemeManager.fontColor
            font.pixelSize: 18
            font.bold: true
        }

        LoadStateView {
            objectName: "cityPickerStatus"
            y: 55
            width: parent.width
            height: 150
            loadState: root.viewModel ? root.viewModel.loadState : null
            loadingText: "加载数据中~"
            contentShown: list.count > 0
            textColor: QUROThemeManager.fontSecondaryColor
            fontSize: 16
        }

        ListView {
            id: list
            objectName: "cityList"
            y: 50
            width: parent.width
            height: parent.height - 60
            clip: true
            model: root.viewModel ? root.viewModel.cities : null

            delegate: Rectangle {
                id: cityRow
                objectName: "cityRow"
                required property int index
                required property string cityName
                required property string cityCode
                readonly property bool current: cityCode === QUROLocationManager.cityCode
                width: ListView.view.width
                height: 50
                color: rowHover.hovered ? Qt.rgba(0, 0, 0, 0.06) : "transparent"

                HoverHandler {
                    id: rowHover
                }

                Text {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: cityRow.cityName
                    color: cityRow.current ? QUROThemeManager.accentTextColor : QUROThemeManager.fontColor
                    font.pixelSize: 18
                    font.bold: cityRow.current
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.viewModel.choose(cityRow.index)
                }
            }
        }
    }
}
