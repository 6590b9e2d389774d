/*
 * Copies a section's header and items into the view model and hands clicks to SectionJumps. Both
 * copying methods read the section through child(), so `source` must be set before they run;
 * create() does that ahead of them.
 */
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
    // Another alternative in the variant and a stored null pointer both come back as null, so
    // callers need one test.
    if (auto *c = std::get_if<std::shared_ptr<const Child>>(&source))
        return *c;
    return {};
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

void QUROGlobalSectionViewModelBase::setItemsFromChild(BlockFields fields)
{
    QList<QUROGlobalSectionBaseItem> items;
    if (const auto section = child()) {
        for (const auto &blockItem : section->blockItems)
            items.append(QUROGlobalSectionBaseItem::fromBlockItem(*blockItem, fields));
    }
    // Runs without a section too, which replaces earlier items with an empty list.
    setItems(std::move(items));
}

void QUROGlobalSectionViewModelBase::itemClicked(int index) const
{
    // itemAt() gives null for an index out of range, so such a click does nothing.
    if (const auto *item = itemAt(index))
        SectionJumps::itemJump(*item);
}

void QUROGlobalSectionViewModelBase::moreClicked() const
{
    SectionJumps::moreJump(moreJumpUrl);
}

#include "moc_QUROGlobalSectionViewModelBase.cpp"
