import QtQuick
import Zurma.Shell
import Zurma.Art
import Zurma.UISection

// The art-training tab: the city and a search look-alike box over the
// section page of the art home.
Rectangle {
    id: root
    objectName: "QUROArtTrainingPage"

    property var pageArguments
    readonly property alias viewModel: artViewModel

    color: QUROThemeManager.backgroundColor

    QUROArtTrainingViewModel {
        id: artViewModel
    }

    CityPickerViewModel {
        id: cityPicker
    }

    Item {
        id: topBar
        objectName: "artTopBar"
        width: parent.width
        height: 60

        Item {
            id: cityButton
            objectName: "artCityButton"
            x: 10
            width: 100
            height: parent.height

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: "assets/images/art/icon_location.svg"
                    sourceSize: Qt.size(20, 20)
                }

                Text {
                    objectName: "artCityName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76
                    text: QUROLocationManager.cityName
                    color: QUROThemeManager.fontColor
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }
            }

            TouchArea {
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "选择城市：" + QUROLocationManager.cityName
                onClicked: cityPicker.cityTapped()
            }
        }

        Rectangle {
            objectName: "artSearchBox"
            anchors.centerIn: parent
            width: 400
            height: 35
            radius: 15
            color: Qt.rgba(1, 1, 1, 0.38)
            border.color: "black"
            border.width: 1

            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 20
                text: "搜索机构名 / 机构分类"
                color: QUROThemeManager.fontSecondaryColor
                font.pixelSize: 14
            }

            Image {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 20
                width: 20
                height: 20
                source: "assets/images/art/icon_search.svg"
                sourceSize: Qt.size(20, 20)
            }

            TouchArea {
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "搜索机构名 / 机构分类"
                onClicked: ArtActions.openSearch()
            }
        }
    }

    QUROBaseSectionPage {
        objectName: "artSectionPage"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        viewModel: artViewModel
    }

    CityPicker {
        anchors.fill: parent
        viewModel: cityPicker
    }
}
