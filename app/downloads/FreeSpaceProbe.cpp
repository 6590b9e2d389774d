/*
 * Takes the set reader's answer, else the volume's free bytes, or 0 when it is invalid.
 */
#include "downloads/FreeSpaceProbe.h"

#include <QStorageInfo>

qint64 FreeSpaceProbe::available(const QString &folder) const
{
    if (m_reader)
        return m_reader(folder);
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : 0;
}
