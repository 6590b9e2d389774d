// QML modules the section templates use.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Zurma_CorePlugin)
Q_IMPORT_QML_PLUGIN(Zurma_NetworkPlugin)
Q_IMPORT_QML_PLUGIN(Zurma_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Zurma_VideoPlugin)
Q_IMPORT_QML_PLUGIN(Zurma_UISectionPlugin)
