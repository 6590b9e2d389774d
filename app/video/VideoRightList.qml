import QtQuick
import Zurma.Shell
import Zurma.Video

// The right-hand list: open-VIP card, headings, episodes and recommendations.
ListView {
    id: list
    property VideoDetailVM vm

    clip: true
    spacing: 12
    model: vm.rightItems
    delegate: Loader {
        width: list.width
        sourceComponent: model.itemType === -1 ? openVipCard
                       : model.itemType === -2 ? heading
                       : (model.itemType === 1 || model.itemType === 0) ? videoRow : null
        // Not "item": that is the Loader's own property.
        property var entry: model
        property int row: index
    }

    Component {
        id: openVipCard
        Rectangle {
            objectName: "openVipCard"
            height: width / 2.37
            radius: 8
            color: "#FBEFD5"
            Column {
                anchors.centerIn: parent
                spacing: 12
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200; height: 40; radius: 20
                    color: "#E4B659"
                    Text { anchors.centerIn: parent; text: "立即开通VIP会员"; color: "#5C3A0B"; font.bold: true }
                    TouchArea {
                        onClicked: list.vm.openVip()
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: "立即开通VIP会员"
                        Accessible.onPressAction: list.vm.openVip()
                    }
                }
                Row {
                    spacing: 16
                    Repeater {
                        model: ["新动画抢先看", "跳过广告", "缓存特权"]
                        Row {
                            spacing: 4
                            Rectangle { width: 14; height: 14; radius: 7; color: "#E4B659" }
                            Text { text: modelData; color: "#8B5A00"; font.pixelSize: 12 }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: heading
        Text { text: entry.title; color: QUROThemeManager.fontColor; font.pixelSize: 18; Accessible.role: Accessible.Heading; Accessible.name: text }
    }
    Component {
        id: videoRow
        Row {
            spacing: 10
            height: 96
            VideoCover { width: 170; height: 96; source: entry.cover }
            Column {
                width: parent.width - 180
                height: parent.height
                Text { width: parent.width; text: entry.title; color: entry.playing ? "#0066CC" : QUROThemeManager.fontColor; font.pixelSize: 16; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight }
                Text { width: parent.width; text: entry.subtitle; color: QUROThemeManager.fontSecondaryColor; font.pixelSize: 12; elide: Text.ElideRight }
                Item { width: 1; height: 8 }
                Text { text: entry.bottom; color: QUROThemeManager.fontSecondaryColor; font.pixelSize: 12 }
            }
            TapHandler { onTapped: list.vm.tapRightItem(row) }
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: entry.title
            Accessible.onPressAction: list.vm.tapRightItem(row)
        }
    }
}
