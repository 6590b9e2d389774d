/*
 * Builds icon sections from either a server section or a list of art categories, and sends clicks
 * on them to a page. Both builders finish the items, columns and layout before returning, because
 * the layout properties are declared constant. Both click handlers first try an in-app page jump
 * and differ in what they do when that is not taken.
 */
#include "uisection/QUROGlobalSectionActivityAreaViewModel.h"

#include "core/Logging.h"
#include "shell/JumpType.h"
#include "shell/Navigation.h"
#include "shell/QUROMethodChannel.h"
#include "uisection/Child.h"
#include "uisection/SectionJumps.h"


QUROGlobalSectionActivityAreaViewModel::QUROGlobalSectionActivityAreaViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(QString::fromLatin1(kSectionCode), {}, parent)
{
}

QUROGlobalSectionActivityAreaViewModel *
QUROGlobalSectionActivityAreaViewModel::withChild(const std::shared_ptr<const Child> &child, QObject *parent)
{
    auto *vm = create<QUROGlobalSectionActivityAreaViewModel>({}, child, parent);
    // A null section yields a view model without titles or items instead of a null result.
    if (!child)
        return vm;
    vm->sectionTitle = child->blockName;
    vm->moreTitle = child->moreLabel;
    QList<QUROGlobalSectionBaseItem> items;
    for (const auto &blockItem : child->blockItems) {
        // Matches anywhere in the id and is case-sensitive: "app/newHome?tab=1" is left out,
        // "app/newhome" stays.
        if (blockItem->detailId.contains(QLatin1String("app/newHome")))
            continue;
        items.append(QUROGlobalSectionBaseItem::fromBlockItem(*blockItem));
    }
    vm->setItems(std::move(items));
    return vm;
}

QUROGlobalSectionActivityAreaViewModel *
QUROGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(QList<QUROGlobalSectionActivityAreaItem> categories,
                                                                 std::optional<ShowType> showTypeValue,
                                                                 QObject *parent)
{
    // The list arrives by value, so the loop can rewrite the items before they are moved into the
    // view model. The detailId is left alone because openPageJump later passes it on as the
    // category.
    auto *vm = create<QUROGlobalSectionActivityAreaViewModel>({}, {}, parent);
    for (QUROGlobalSectionActivityAreaItem &item : categories) {
        item.jumpUrl = QString::fromLatin1(kArtSearchRoute);
        item.skipType = QString::fromLatin1(kVantrelSkipType);
    }
    vm->setItems(std::move(categories));
    vm->m_columns = 5;
    // Passing ShowType::list gives a list, yet columns stays 5.
    vm->m_showType = showTypeValue.value_or(ShowType::grid);
    return vm;
}

// Both the resolved jump type and a non-empty jumpUrl are needed; otherwise false lets the caller
// try its own way. An item with jumpUrl "pageA" and detailId "12" opens pageA with categoryFirst
// "12".
bool QUROGlobalSectionActivityAreaViewModel::openPageJump(const QUROGlobalSectionBaseItem &item) const
{
    const auto type = routes::QUROGlobalConfig::sharedInstance().videoPlayType(item.skipType);
    if (type != kQUROGlobalJumpType::kVantrelJump || item.jumpUrl.isEmpty())
        return false;
    Navigation::open(Navigation::current(), item.jumpUrl, {{QStringLiteral("categoryFirst"), item.detailId}});
    return true;
}

void QUROGlobalSectionActivityAreaViewModel::iconClicked(int index) const
{
    const auto *item = itemAt(index);
    // The null test has to come first, since openPageJump takes a reference.
    if (!item || openPageJump(*item))
        return;
    SectionJumps::itemJump(*item);
}

void QUROGlobalSectionActivityAreaViewModel::gridIconClicked(int index) const
{
    const auto *item = itemAt(index);
    if (!item || openPageJump(*item))
        return;
    // The id wins over the address: detailId "7" with jumpUrl "x" gives "7", and an empty detailId
    // gives "x".
    const QString target = item->detailId.isEmpty() ? item->jumpUrl : item->detailId;
    const auto type = routes::QUROGlobalConfig::sharedInstance().videoPlayType(item->skipType);
    // Other types are logged and the click ends here, with no fallback to SectionJumps as in
    // iconClicked.
    if (type != kQUROGlobalJumpType::kKnowledge && type != kQUROGlobalJumpType::kProgram) {
        qCInfo(lcSection).noquote() << "跳转类型错误";
        return;
    }
    QUROMethodChannel::instance()->excuteJumpVideoPlayDetailToVantrel(Navigation::current(), target, QString(),
                                                                      item->skipType);
}

#include "moc_QUROGlobalSectionActivityAreaViewModel.cpp"
