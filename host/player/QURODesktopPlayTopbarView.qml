import QtQuick

// The window's top bar: home, title, more.
Rectangle {
    id: bar
    property string title
    signal homeClicked()
    signal moreClicked()

    height: 44
    color: "#26262E"

    PlayerGlyph {
        id: home
        objectName: "homeButton"
        kind: "home"
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: bar.homeClicked() }
    }
    Text {
        objectName: "windowTitle"
        anchors.left: home.right
        anchors.leftMargin: 14
        anchors.right: more.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        color: "white"
        font.pixelSize: 16
        font.bold: true
        elide: Text.ElideRight
    }
    PlayerGlyph {
        id: more
        objectName: "moreButton"
        kind: "more"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: bar.moreClicked() }
    }
}
