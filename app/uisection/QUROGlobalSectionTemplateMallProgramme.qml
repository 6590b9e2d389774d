import QtQuick

// Square mall cards; a click opens the goods page.
QUROProgrammeGrid {
    objectName: "QUROGlobalSectionTemplateMallProgramme"
    variant: "mall"
}
