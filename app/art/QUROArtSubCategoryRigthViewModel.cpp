/*
 * Drives the chip groups beside the panel's left column and starts a search when a choice is made.
 * Three kept sets hold the sub-category, distance and sort groups, while m_display holds the
 * pointers of one of them or nothing. Switching the display leaves the other sets in place, so a
 * tap in one set is combined with the chips still selected in the other two. Since the display
 * shares its pointers with the sets, it has to be emptied before a displayed set is disposed.
 */
#include "art/QUROArtSubCategoryRigthViewModel.h"

#include "art/QUROArtCategoryWidgetViewModel.h"
#include "art/QuroArtSubCategoryListModel.h"
#include "core/Async.h"

QUROArtSubCategoryRigthViewModel::QUROArtSubCategoryRigthViewModel(QObject *parent)
    : QObject(parent)
{
}

QList<QObject *> QUROArtSubCategoryRigthViewModel::groupObjects() const
{
    QList<QObject *> objects;
    for (auto *group : m_display)
        objects.append(group);
    return objects;
}

OptionalChip QUROArtSubCategoryRigthViewModel::selectedItem(const Groups &groups)
{
    for (const auto *group : groups)
        if (auto chip = group->selectedChip())
            return chip;
    return std::nullopt;
}

void QUROArtSubCategoryRigthViewModel::show(const Groups &groups)
{
    m_display = groups;
    emit groupsChanged();
}

void QUROArtSubCategoryRigthViewModel::dispose(Groups &groups)
{
    for (auto *group : groups)
        group->deleteLater(); // the panel may still draw it until it redraws
    groups.clear();
}

void QUROArtSubCategoryRigthViewModel::runSearch(const OptionalChip &all, const OptionalChip &location,
                                                 const OptionalChip &sort) const
{
    if (search)
        search(all, location, sort);
}

void QUROArtSubCategoryRigthViewModel::selectOnly(const Groups &groups, QUROArtCategoryWidgetViewModel *owner,
                                                  const ArtChip &chip)
{
    for (auto *group : groups)
        for (int i = 0; i < group->chips().size(); ++i)
            group->setSelected(i, false);
    const auto &chips = owner->chips();
    for (int i = 0; i < chips.size(); ++i) {
        const auto &candidate = chips.at(i);
        // onTap hands over a copy with no index, so the chip is found again by title and values.
        // The selected flag is left out of the comparison because the loop above has just cleared
        // it.
        if (candidate.value == chip.value && candidate.value2 == chip.value2 && candidate.value3 == chip.value3
            && candidate.itemTitle == chip.itemTitle) {
            owner->setSelected(i, true);
            return;
        }
    }
}

void QUROArtSubCategoryRigthViewModel::fetchKArtCategorySubList(const ArtChip &entry)
{
    // If entry A takes number 1 and entry B number 2, a late answer for A finds that 1 no longer
    // equals 2 and is dropped.
    const quint64 request = ++m_subRequest;
    async::then(m_client.categorySubList(entry.value.toLongLong()), this, [this, request, entry](const auto &result) {
        // Only the answer for the entry chosen last counts.
        if (request != m_subRequest)
            return;
        // After a failure the groups and the display stay as they were.
        if (!result)
            return;
        m_display.clear();
        dispose(m_subGroups);
        const auto &seconds = result.value();
        // With no second level the entry itself is the category choice, so the search runs without
        // waiting for a tap.
        if (seconds.isEmpty()) {
            emit groupsChanged();
            runSearch(entry, selectedItem(m_distanceGroups), selectedItem(m_sortGroups));
            return;
        }
        for (const auto &second : seconds) {
            auto *group = QUROArtCategoryWidgetViewModel::buildWithArtSubCategoryModel(*second, entry.value, this);
            group->onTap = [this, group](const ArtChip &chip) {
                selectOnly(m_subGroups, group, chip);
                runSearch(chip, selectedItem(m_distanceGroups), selectedItem(m_sortGroups));
            };
            m_subGroups.append(group);
        }
        show(m_subGroups);
    });
}

void QUROArtSubCategoryRigthViewModel::fetchLocationSubCategoryList(bool force, const OptionalChip &entry)
{
    m_display.clear();
    // Showing the kept group again preserves the distance chosen earlier.
    if (!m_distanceGroups.isEmpty() && !force) {
        show(m_distanceGroups);
        return;
    }
    if (entry && entry->value.isEmpty()) {
        dispose(m_distanceGroups);
        auto *group = QUROArtCategoryWidgetViewModel::buildWithArtLocationModelList(
            QUROArtLocationModel::fixedOptions(), this);
        group->onTap = [this, group](const ArtChip &chip) {
            selectOnly(m_distanceGroups, group, chip);
            runSearch(selectedItem(m_subGroups), chip, selectedItem(m_sortGroups));
        };
        m_distanceGroups.append(group);
        show(m_distanceGroups);
        return;
    }
    // A district: nothing to choose on the right, no search.
    emit groupsChanged();
}

void QUROArtSubCategoryRigthViewModel::fetchKArtSortCategory(const ArtChip &entry)
{
    m_display.clear();
    dispose(m_sortGroups);
    emit groupsChanged();
    ArtChip selected = entry;
    // selectedItem only finds marked chips, so the kept copy is marked; later searches from the
    // other sets then still send this sort entry, though its group is never displayed.
    selected.selected = true;
    m_sortGroups.append(QUROArtCategoryWidgetViewModel::init(selected, this));
    runSearch(selectedItem(m_subGroups), selectedItem(m_distanceGroups), entry);
}

void QUROArtSubCategoryRigthViewModel::clearRigthWidget()
{
    // Only the display is emptied; the kept selections still count in later searches.
    m_display.clear();
    emit groupsChanged();
}

#include "moc_QUROArtSubCategoryRigthViewModel.cpp"
