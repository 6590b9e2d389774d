/*
 * Fills programme cards from a section, a viewing history or ready-made mall items, and works out
 * how many of them the grid shows. The factories start with every card visible. Once the window
 * size is known, initScreenSize picks the column count and trims the visible count to whole rows;
 * the list itself keeps all its items.
 */
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"

#include "core/Config.h"
#include "core/Logging.h"
#include "uisection/Child.h"
#include "uisection/QuroVideoHistoryModel.h"
#include "uisection/SectionJumps.h"

QUROGlobalSectionTemplateProgrammeViewModel::QUROGlobalSectionTemplateProgrammeViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

void QUROGlobalSectionTemplateProgrammeViewModel::fillFromChild(bool activity)
{
    const auto section = child();
    // Without a section the header and the list stay as they were created.
    if (!section)
        return;
    QList<QUROSectionProgrammeItem> items;
    for (const auto &blockItem : section->blockItems) {
        // The header is set inside the loop, so a section without entries leaves it untouched.
        // Later passes write the same values again.
        sectionTitle = section->blockName;
        moreTitle = section->moreLabel;
        QString more = section->jumpUrl;
        // Ordinary sections have their "more" link redirected: "x/tv/videoLabelSort?id=3" becomes
        // "x/filterpage?id=3". Activity sections keep the link as it is and get no title picture.
        if (!activity) {
            const QString from = QStringLiteral("tv/videoLabelSort");
            const auto at = more.indexOf(from);
            if (at >= 0)
                more.replace(at, from.size(), QStringLiteral("filterpage"));
            titleLabelImg = section->blockNameLabelImg;
        }
        moreJumpUrl = more;
        QUROSectionProgrammeItem item;
        // Assigns just the base part of the card; the video type belongs to the derived part and
        // is set separately.
        static_cast<QUROGlobalSectionBaseItem &>(item) = QUROGlobalSectionBaseItem::fromBlockItem(*blockItem);
        item.setVideoType(blockItem->videoType);
        items.append(item);
    }
    // The size must be read before the list is moved away on the next line.
    m_visibleCount = int(items.size());
    setItems(std::move(items));
}

QUROGlobalSectionTemplateProgrammeViewModel *QUROGlobalSectionTemplateProgrammeViewModel::withChild(
    const QString &code, const std::shared_ptr<const Child> &child, QObject *parent)
{
    auto *vm = create<QUROGlobalSectionTemplateProgrammeViewModel>(code, child, parent);
    vm->fillFromChild(false);
    return vm;
}

QUROGlobalSectionTemplateProgrammeViewModel *QUROGlobalSectionTemplateProgrammeViewModel::withActivityProgramme(
    const QString &code, const std::shared_ptr<const Child> &child, QObject *parent)
{
    auto *vm = create<QUROGlobalSectionTemplateProgrammeViewModel>(code, child, parent);
    vm->fillFromChild(true);
    return vm;
}

QUROGlobalSectionTemplateProgrammeViewModel *QUROGlobalSectionTemplateProgrammeViewModel::buildWithHistoryModel(
    const QList<std::shared_ptr<const QuroVideoHistoryModel>> &entries, QObject *parent)
{
    auto *vm = create<QUROGlobalSectionTemplateProgrammeViewModel>(QString::fromLatin1(kHistorySectionCode), entries,
                                                                   parent);
    QList<QUROSectionProgrammeItem> items;
    vm->moreJumpUrl = Config::instance().routePrefix() + QStringLiteral("tv/history");
    for (const auto &entry : entries) {
        QUROSectionProgrammeItem item;
        item.itemTitle = entry->title;
        item.itemDesc = entry->descript;
        item.imageUrl = entry->alyUrl;
        item.detailId = entry->videoId;
        item.setVideoType(QString::number(entry->bundleType));
        // The bundle type decides the jump type a click will use: 0 for programmes, 1 for
        // knowledge, and "0" for other values.
        switch (entry->bundleType) {
        case 0:
            item.skipType = QString::fromLatin1(kProgrammeSkipType);
            break;
        case 1:
            item.skipType = QString::fromLatin1(kKnowledgeSkipType);
            break;
        default:
            item.skipType = QStringLiteral("0");
            break;
        }
        items.append(item);
    }
    vm->m_visibleCount = int(items.size());
    vm->setItems(std::move(items));
    // The cap takes effect in _initItemsLength. With 6 entries, 6 are visible at first, then 4 in
    // four columns, or 3 in three columns.
    vm->m_maxCount = 4;
    return vm;
}

QUROGlobalSectionTemplateProgrammeViewModel *QUROGlobalSectionTemplateProgrammeViewModel::buildWithMallHomeItems(
    QList<QUROSectionProgrammeItem> items, QObject *parent)
{
    auto *vm = create<QUROGlobalSectionTemplateProgrammeViewModel>({}, {}, parent);
    // A starting value that the first initScreenSize call replaces.
    vm->m_columns = 4;
    vm->m_visibleCount = int(items.size());
    vm->setItems(std::move(items));
    return vm;
}

void QUROGlobalSectionTemplateProgrammeViewModel::initScreenSize(const QSizeF &windowSize)
{
    // A square window counts as wide and uses the landscape columns.
    const int columns = windowSize.width() < windowSize.height() ? 3 : m_landscapeColumns;
    const bool changed = columns != m_columns;
    m_columns = columns;
    // Runs after m_columns is stored, because it may emit layoutChanged itself and listeners then
    // read both values.
    _initItemsLength(m_columns);
    if (changed)
        emit layoutChanged();
}

void QUROGlobalSectionTemplateProgrammeViewModel::_initItemsLength(int columns)
{
    const int count = itemCount();
    // A cap below 1 means no cap, and one at or above the item count changes nothing.
    int limit = (m_maxCount >= 1 && m_maxCount < count) ? m_maxCount : count;
    // Drops an incomplete last row: 10 items in 4 columns show 8. Fewer items than columns are
    // kept, so 3 items in 4 columns still show 3.
    if (columns > 0 && limit >= columns && limit % columns != 0)
        limit -= limit % columns;
    if (limit == m_visibleCount)
        return;
    m_visibleCount = limit;
    emit layoutChanged();
}

QString QUROGlobalSectionTemplateProgrammeViewModel::mallGoodsAddress(const QString &detailId)
{
    return Config::instance().mallWebBaseUrl + QStringLiteral("pages/goods/detail/detail?id=") + detailId
           + QStringLiteral("&type=normal&hideNav=1&hideShare=1");
}

void QUROGlobalSectionTemplateProgrammeViewModel::openMallGoods(int index) const
{
    const auto *item = itemAt(index);
    if (!item)
        return;
    qCInfo(lcSection).noquote() << "点击商品：" + item->itemTitle + " " + item->detailId;
    SectionJumps::openWebPage(mallGoodsAddress(item->detailId));
}

#include "moc_QUROGlobalSectionTemplateProgrammeViewModel.cpp"
