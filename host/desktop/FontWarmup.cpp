#include "FontWarmup.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

FontWarmup::FontWarmup(const QFont &font)
    : m_worker([font] {
        // Latin and CJK text, as the first page shows.
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("ZurmaTV 首页 动漫 会员 搜索 0123456789"));
    })
{
}

FontWarmup::~FontWarmup()
{
    m_worker.join();
}
