import QtQuick

// The standard programme grid.
ProgrammeGrid {
    objectName: "QUROGlobalSectionTemplateProgramme"
    variant: "standard"
}
