import QtQuick
import Zurma.Shell
import Zurma.UISection

// Member recommendations: the title and a row of cards.
Column {
    id: root
    objectName: "QUROSectionRecommend"

    property QUROSectionRecommendViewModel viewModel

    topPadding: 10
    spacing: 10

    Text {
        objectName: "sectionTitle"
        leftPadding: 13
        text: root.viewModel ? root.viewModel.sectionTitle : ""
        color: QUROThemeManager.fontColor
        font.pixelSize: 20
        font.bold: true
    }

    RecommendRow {
        width: root.width
        viewModel: root.viewModel
    }
}
