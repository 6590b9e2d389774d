/*
 * Builds a fresh report for each event and finishes it with view(), exit() or click(), so no field
 * carries over from one event to the next.
 */
#pragma once

#include "network/QUROReportUtil.h"

// Usage events of the coin and medal pages.
namespace coinsreport {

inline void view(const char *page)
{
    QUROReportUtil().setPg(QString::fromLatin1(page)).view();
}
inline void exit(const char *page)
{
    QUROReportUtil().setPg(QString::fromLatin1(page)).exit();
}
inline void click(const char *page, const QString &target, const QString &area = {})
{
    QUROReportUtil report;
    report.setPg(QString::fromLatin1(page)).setTg(target);
    // Tests isNull() and not isEmpty(): the default area leaves the field unset, while an explicit
    // "" is still passed on.
    if (!area.isNull())
        report.setAr(area);
    report.click();
}

} // namespace coinsreport
