import QtQuick

// Square mall cards; a click opens the goods page.
ProgrammeGrid {
    objectName: "QUROGlobalSectionTemplateMallProgramme"
    variant: "mall"
}
