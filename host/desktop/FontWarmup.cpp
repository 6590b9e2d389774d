#include "FontWarmup.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QThreadPool>

void warmUpFontInBackground(const QFont &font)
{
    QThreadPool::globalInstance()->start([font] {
        // Latin and CJK text, as the first page shows.
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("ZurmaTV 首页 动漫 会员 搜索 0123456789"));
    });
}
