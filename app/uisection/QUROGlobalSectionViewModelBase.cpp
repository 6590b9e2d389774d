#include "uisection/QUROGlobalSectionViewModelBase.h"

#include "uisection/Child.h"
#include "uisection/SectionJumps.h"

QUROGlobalSectionViewModelBase::QUROGlobalSectionViewModelBase(QObject *parent)
    : QObject(parent)
{
}

QUROGlobalSectionViewModelBase::QUROGlobalSectionViewModelBase(const QString &code, SectionSource source,
                                                               QObject *parent)
    : QObject(parent)
    , source(std::move(source))
    , m_sectionCode(code)
{
}

std::shared_ptr<const Child> QUROGlobalSectionViewModelBase::child() const
{
    if (auto *c = std::get_if<std::shared_ptr<const Child>>(&source))
        return *c;
    return {};
}

const QUROGlobalSectionBaseItem *QUROGlobalSectionViewModelBase::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? &m_items[index] : nullptr;
}

QVariantList QUROGlobalSectionViewModelBase::itemList() const
{
    QVariantList list;
    for (const auto &item : m_items)
        list.append(item.toVariantMap());
    return list;
}

void QUROGlobalSectionViewModelBase::takeHeaderFromChild()
{
    const auto section = child();
    if (!section)
        return;
    sectionTitle = section->blockName;
    moreTitle = section->moreLabel;
    moreJumpUrl = section->jumpUrl;
}

void QUROGlobalSectionViewModelBase::itemClicked(int index) const
{
    if (const auto *item = itemAt(index))
        SectionJumps::itemJump(*item);
}

void QUROGlobalSectionViewModelBase::moreClicked() const
{
    SectionJumps::moreJump(moreJumpUrl);
}
