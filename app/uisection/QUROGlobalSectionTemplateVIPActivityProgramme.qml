import QtQuick
import Zurma.Shell
import Zurma.UISection

// Member activities: a row of all cards with an activity badge and a title bar.
Item {
    id: root
    objectName: "QUROGlobalSectionTemplateVIPActivityProgramme"

    property QUROGlobalSectionTemplateProgrammeViewModel viewModel

    implicitHeight: content.implicitHeight + 20 + 10

    Column {
        id: content
        x: 10
        y: 20
        width: root.width - 20
        spacing: 10

        SectionHeader {
            width: parent.width
            visible: root.viewModel !== null && root.viewModel.hasSectionTitle && root.viewModel.hasMoreTitle
            title: root.viewModel ? root.viewModel.sectionTitle : ""
            moreTitle: root.viewModel ? root.viewModel.moreTitle : ""
            onMoreTapped: console.log("点击:" + root.viewModel.moreTitle + " >")
        }

        HorizontalRow {
            width: parent.width
            height: 150
            spacing: 10
            model: root.viewModel ? root.viewModel.visibleCount : 0

            delegate: Item {
                id: card
                objectName: "vipActivityCard"
                readonly property var item: root.viewModel.item(index)
                width: 240
                height: 150

                NetworkImage {
                    anchors.fill: parent
                    radius: 10
                    source: ImageSuffix.programmeCard(card.item.imageUrl)
                    placeholder: "default"
                }

                CornerLabel {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    text: "活动"
                    color: "#ffc847"
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: 240
                    height: titleText.implicitHeight + 6
                    color: "#1b6fa3"

                    Text {
                        id: titleText
                        anchors.centerIn: parent
                        width: parent.width - 6
                        horizontalAlignment: Text.AlignHCenter
                        text: card.item.itemTitle
                        color: "white"
                        font.pixelSize: 16
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.viewModel.itemClicked(index)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: card.item.itemTitle
                    Accessible.onPressAction: root.viewModel.itemClicked(index)
                }
            }
        }
    }
}
