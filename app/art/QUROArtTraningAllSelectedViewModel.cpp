/*
 * Fills the left column of the filter panel for one of three kinds and drives the chip groups on
 * the right. Each fetch sets the kind, clears the column, then either shows the cached entries or
 * sends a request. A click updates both the column and the cache, so a choice survives a change of
 * tab, and then passes the entry to the right side. m_cache and m_pending are indexed by Kind, so
 * the enum values must stay within 0 to 2.
 */
#include "art/QUROArtTraningAllSelectedViewModel.h"

#include "art/QuroArtAreasModel.h"
#include "art/QuroArtOrderListModel.h"
#include "art/QuroArtSubCategoryListModel.h"
#include "core/Async.h"
#include "shell/QUROLocationManager.h"

namespace {
// Districts of the chosen city; the fixed city when there is none.
QString districtCity()
{
    const QString code = QUROLocationManager::shareInstance()->cityCode();
    return code.isEmpty() ? QStringLiteral("430100") : code;
}
} // namespace

QUROArtTraningAllSelectedViewModel::QUROArtTraningAllSelectedViewModel(QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, &QUROArtTraningAllSelectedViewModel::retryLoad);
}

void QUROArtTraningAllSelectedViewModel::retryLoad()
{
    // Repeats the fetch of the current kind. A failed request leaves nothing in the cache, so the
    // fetch sends a new one.
    switch (m_kind) {
    case Category:
        fetchKArtCategoryFirstList();
        break;
    case District:
        fetchAreas();
        break;
    case Sort:
        fetchKOrderList();
        break;
    }
}

OptionalChip QUROArtTraningAllSelectedViewModel::currentSelectedItem(const QList<ArtChip> &list)
{
    for (const auto &entry : list)
        if (entry.selected)
            return entry;
    return std::nullopt;
}

void QUROArtTraningAllSelectedViewModel::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

void QUROArtTraningAllSelectedViewModel::clearEntries()
{
    // Empties the column at once, so entries of the former kind are not shown or clickable under
    // the new kind during the wait.
    m_entries.clear();
    m_loadState->setLoading();
}

void QUROArtTraningAllSelectedViewModel::showEntries(Kind kind, QList<ArtChip> list)
{
    // The list arrives by value, so a caller can pass the cached list itself and have it written
    // back here. An empty list is cached too, and later visits then show the empty state without a
    // request.
    m_cache[kind] = list;
    m_entries.setRecords(std::move(list));
    if (m_entries.count() == 0)
        m_loadState->setEmpty();
    else
        m_loadState->setLoaded();
}

// Pending requests are tracked by kind, so one for categories does not hold up one for districts.
// Going from categories to districts and back before the first answer sends no second category
// request: the first answer finds its kind current again and is shown.
template <class Request, class MakeEntries>
void QUROArtTraningAllSelectedViewModel::load(Kind kind, Request request, MakeEntries make)
{
    if (m_pending[kind])
        return; // the answer on its way shows the entries
    m_pending[kind] = true;
    async::then(request(), this, [this, kind, make](const auto &result) {
        // Cleared before the result is checked, so a failed request does not block the next try.
        m_pending[kind] = false;
        if (!result) {
            // A failure for a kind the user has left stays silent. The next visit finds no cache
            // and asks again.
            if (m_kind == kind)
                m_loadState->setFailed(QStringLiteral("筛选数据"), result.error());
            return;
        }
        QList<ArtChip> entries = make(result.value());
        // Kept for the kind; shown only while the user is still on it.
        if (m_kind == kind && !m_cache[kind])
            showEntries(kind, std::move(entries));
        else if (!m_cache[kind])
            m_cache[kind] = std::move(entries);
    });
}

void QUROArtTraningAllSelectedViewModel::fetchKArtCategoryFirstList()
{
    setKind(Category);
    clearEntries();
    if (m_cache[Category]) {
        showEntries(Category, *m_cache[Category]);
        return;
    }
    load(Category, [this] { return m_client.categoryFirstList(); }, [](const RecordList<QuroArtSubCategoryListModel> &records) {
        QList<ArtChip> entries;
        for (const auto &record : records) {
            // entries is empty only for the first record, so that one alone is made with true.
            ArtChip entry = ArtChip::make(record->typeName, QString::number(record->id), entries.isEmpty());
            entry.imageUrl = record->typeIcon;
            entries.append(entry);
        }
        return entries;
    });
}

void QUROArtTraningAllSelectedViewModel::fetchAreas()
{
    setKind(District);
    clearEntries();
    // Comes before the cache check, so the right side is updated on both paths. It gets the cached
    // selection, or nothing before the first answer; the flag is false here and true after a
    // click.
    m_rigth.fetchLocationSubCategoryList(false, m_cache[District] ? currentSelectedItem(*m_cache[District])
                                                                  : std::nullopt);
    if (m_cache[District]) {
        showEntries(District, *m_cache[District]);
        return;
    }
    load(District, [this] { return m_client.areas(districtCity()); }, [](const RecordList<QuroArtAreasModel> &records) {
        // The list starts with this entry, which has no area id, so an answer without districts
        // still shows one entry.
        QList<ArtChip> entries{ArtChip::make(QStringLiteral("附近"), QString(), true)};
        for (const auto &record : records) {
            ArtChip entry = ArtChip::make(record->area, record->areaid);
            entry.value2 = record->cityid;
            entries.append(entry);
        }
        return entries;
    });
}

void QUROArtTraningAllSelectedViewModel::fetchKOrderList()
{
    setKind(Sort);
    clearEntries();
    // The right side is emptied on every visit, even when the cached column holds a chosen option.
    m_rigth.clearRigthWidget();
    if (m_cache[Sort]) {
        showEntries(Sort, *m_cache[Sort]);
        return;
    }
    load(Sort, [this] { return m_client.orderList(); }, [](const RecordList<QuroArtOrderListModel> &records) {
        QList<ArtChip> entries;
        for (const auto &record : records)
            entries.append(ArtChip::make(record->orderName, QString::number(record->order), entries.isEmpty()));
        return entries;
    });
}

void QUROArtTraningAllSelectedViewModel::clickSelected(int index)
{
    if (index < 0 || index >= m_entries.count())
        return;
    QList<ArtChip> shown = m_entries.records();
    for (int i = 0; i < shown.size(); ++i)
        shown[i].selected = i == index;
    m_entries.setRecords(shown);
    // Remembers the choice for the next visit. The slot fits the shown entries because a change of
    // kind clears the column first, and an empty column lets no click past the range check.
    m_cache[m_kind] = shown;
    const ArtChip entry = shown.at(index);
    switch (m_kind) {
    case Category:
        m_rigth.fetchKArtCategorySubList(entry);
        break;
    case District:
        m_rigth.fetchLocationSubCategoryList(true, entry);
        break;
    case Sort:
        m_rigth.fetchKArtSortCategory(entry);
        break;
    }
}

#include "moc_QUROArtTraningAllSelectedViewModel.cpp"
