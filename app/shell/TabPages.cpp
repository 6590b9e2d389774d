/*
 * Creates the shared tab page table on first use and returns that same table afterwards.
 */
#include "shell/TabPages.h"

#include "core/Logging.h"

QmlTypeTable &TabPages::table()
{
    static QmlTypeTable pages(&lcHome, QStringLiteral("tab page"));
    return pages;
}
