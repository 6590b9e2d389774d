import QtQuick

// Programme grid of the activity sections.
QUROProgrammeGrid {
    objectName: "QUROGlobalSectionTemplateActivityProgramme"
    variant: "activity"
}
