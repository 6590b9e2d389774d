/*
 * Builds chip groups from a category, from distance options or from a single entry, then answers
 * for their selection. The builders construct an empty group, set its title where there is one and
 * hand over the chips in one go. A tap only reports the chip through onTap; marking it as selected
 * is left to whoever set that callback.
 */
#include "art/QUROArtCategoryWidgetViewModel.h"

#include "art/QuroArtSubCategoryListModel.h"

QUROArtCategoryWidgetViewModel::QUROArtCategoryWidgetViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(QString::fromLatin1(kSectionCode), {}, parent)
{
    setItems(QList<ArtChip>());
}

QUROArtCategoryWidgetViewModel *
QUROArtCategoryWidgetViewModel::buildWithArtSubCategoryModel(const QuroArtSubCategoryListModel &second,
                                                             const QString &firstId, QObject *parent)
{
    auto *group = new QUROArtCategoryWidgetViewModel(parent);
    group->sectionTitle = second.shortName;
    QList<ArtChip> chips;
    for (const auto &child : second.subCategoryList) {
        ArtChip chip = ArtChip::make(child->shortName, firstId);
        chip.imageUrl = child->typeIcon;
        // The chip carries the whole path: with firstId "3", a second level of id 12 and a child
        // of id 45, it holds value "3", value2 "12" and value3 "45".
        chip.value2 = QString::number(second.id);
        chip.value3 = QString::number(child->id);
        chips.append(chip);
    }
    group->setItems(std::move(chips));
    return group;
}

QUROArtCategoryWidgetViewModel *
QUROArtCategoryWidgetViewModel::buildWithArtLocationModelList(const QList<QUROArtLocationModel> &options,
                                                              QObject *parent)
{
    auto *group = new QUROArtCategoryWidgetViewModel(parent);
    group->sectionTitle = QStringLiteral("附近");
    QList<ArtChip> chips;
    for (const auto &option : options)
        chips.append(ArtChip::make(option.title, option.id));
    group->setItems(std::move(chips));
    return group;
}

QUROArtCategoryWidgetViewModel *QUROArtCategoryWidgetViewModel::init(const ArtChip &entry, QObject *parent)
{
    auto *group = new QUROArtCategoryWidgetViewModel(parent);
    group->setItems(QList<ArtChip>{entry});
    return group;
}

OptionalChip QUROArtCategoryWidgetViewModel::selectedChip() const
{
    // The chip is returned as a copy, so it outlives later changes to the list.
    for (const auto &chip : chips())
        if (chip.selected)
            return chip;
    return std::nullopt;
}

void QUROArtCategoryWidgetViewModel::setSelected(int index, bool selected)
{
    changeItem<ArtChip>(index, [selected](ArtChip &chip) { chip.selected = selected; });
}

void QUROArtCategoryWidgetViewModel::clickCategoryItem(int index)
{
    // An empty std::function throws when called, so a group without onTap ignores taps, as it does
    // an index outside the list.
    if (index < 0 || index >= chips().size() || !onTap)
        return;
    const ArtChip chip = chips().at(index); // the callback changes the list
    onTap(chip);
}

#include "moc_QUROArtCategoryWidgetViewModel.cpp"
#include "moc_QUROArtCategoryWidgetViewModelItem.cpp"
