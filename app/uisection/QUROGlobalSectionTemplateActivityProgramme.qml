import QtQuick

// Programme grid of the activity sections.
ProgrammeGrid {
    objectName: "QUROGlobalSectionTemplateActivityProgramme"
    variant: "activity"
}
