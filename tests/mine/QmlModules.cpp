// QML modules the account screens use.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Zurma_CorePlugin)
Q_IMPORT_QML_PLUGIN(Zurma_NetworkPlugin)
Q_IMPORT_QML_PLUGIN(Zurma_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Zurma_UISectionPlugin)
Q_IMPORT_QML_PLUGIN(Zurma_MinePlugin)
