import QtQuick

// The standard programme grid.
QUROProgrammeGrid {
    objectName: "QUROGlobalSectionTemplateProgramme"
    variant: "standard"
}
