/*
 * Writes the keys of a statistics event and hands it to QUROCommonModel for reporting.
 */
#include "network/QUROReportUtil.h"

#include "network/QUROCommonModel.h"

QUROReportUtil &QUROReportUtil::set(const char *key, const QString &value)
{
    m_event[key] = toJsonText(value);
    return *this;
}

void QUROReportUtil::send(const char *ev)
{
    m_event["ev"] = ev;
    QUROCommonModel::report(m_event);
}
