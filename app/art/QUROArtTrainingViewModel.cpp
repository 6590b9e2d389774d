/*
 * Loads the art home as a chain: banner, two category sections, sort tabs, organisation grid. Each
 * reply appends its section before the next step starts, so the order of the steps is also the
 * order of the sections, and a failed step ends the chain. excuteInit() starts a new chain and
 * raises m_generation, which makes replies of older chains drop out. Picking a sort tab repeats
 * just the last step, guarded by its own counter, m_recommendRequest.
 */
#include "art/QUROArtTrainingViewModel.h"

#include "art/QUROArtTrainingTitleWidgetViewModel.h"
#include "art/QUROSectionArtProgrammeViewModel.h"
#include "art/QuroArtBannerModel.h"
#include "art/QuroArtCategoryModel.h"
#include "art/QuroArtSearchModel.h"
#include "core/Async.h"
#include "shell/QUROLocationManager.h"
#include "uisection/QUROGlobalSectionActivityAreaViewModel.h"
#include "uisection/QUROGlobalSectionBannerViewModel.h"

namespace {
// A failed step of the first load fails the page; a later one (another
// sort tab) leaves it as it is.
template <class T>
void failStep(LoadState *state, const char *step, const ServiceResult<T> &result)
{
    if (state->status() == LoadState::Loading)
        state->setFailed(QString::fromUtf8(step), result.error());
}

// Takes the half-open range [from, to) and stops at the end of the list, so the caller need not
// check the size. With 3 categories, the range 0 to 5 gives 3 items and the range starting at 5
// gives none.
QList<QUROGlobalSectionActivityAreaItem> categoryItems(const RecordList<QuroArtCategoryModel> &categories, qsizetype from,
                                                       qsizetype to)
{
    QList<QUROGlobalSectionActivityAreaItem> items;
    for (qsizetype i = from; i < to && i < categories.size(); ++i) {
        const auto &category = *categories.at(i);
        QUROGlobalSectionActivityAreaItem item;
        item.itemTitle = category.shortName;
        item.itemDesc = category.typeName;
        item.imageUrl = category.typeIcon;
        item.detailId = QString::number(category.id);
        items.append(item);
    }
    return items;
}
} // namespace

QUROArtTrainingViewModel::QUROArtTrainingViewModel(QObject *parent)
    : QUROBaseViewModel(parent)
{
    auto *location = QUROLocationManager::shareInstance();
    // The restore comes before the code is read, so m_cityCode starts with the restored city.
    // Connecting after it means that a change signalled by the restore itself starts no load here.
    location->restoreChosenCity();
    m_cityCode = location->cityCode();
    connect(location, &QUROLocationManager::changed, this, [this, location] {
        // Reloads even when the city code is the same, because the recommendation request also
        // sends the latitude and longitude.
        excuteInit({{QStringLiteral("cityCode"), location->cityCode()}});
    });
}

void QUROArtTrainingViewModel::excuteInit(const QVariantMap &parmas)
{
    // Without the key the present code stays. With the key, even an empty code is taken over.
    if (parmas.contains(QStringLiteral("cityCode"))) {
        const QString code = parmas.value(QStringLiteral("cityCode")).toString();
        if (code != m_cityCode) {
            m_cityCode = code;
            emit cityCodeChanged();
        }
    }
    // Raised before the sections are cleared, so a reply still on its way for the former chain
    // fails current() and cannot append to the emptied page.
    ++m_generation;
    clearItems();
    loadState()->setLoading();
    notify();
    fetchBanner();
}

void QUROArtTrainingViewModel::fetchBanner()
{
    const quint64 generation = m_generation;
    async::then(m_client.banner(m_cityCode), this, [this, generation](const auto &result) {
        if (!current(generation))
            return;
        if (!result) {
            failStep(loadState(), "艺培banner", result);
            return;
        }
        appendItem(QUROGlobalSectionBannerViewModel::withArtBannerModel(result.value()->allAdvList));
        notify();
        _fetchOrgCategoryList();
    });
}

void QUROArtTrainingViewModel::_fetchOrgCategoryList()
{
    const quint64 generation = m_generation;
    async::then(m_client.homeCategories(), this, [this, generation](const auto &result) {
        if (!current(generation))
            return;
        if (!result) {
            failStep(loadState(), "艺培分类", result);
            return;
        }
        // The first five as icons, the rest as a list; fewer than five
        // still give both sections, the tabs and the grid.
        const auto &categories = result.value();
        appendItem(QUROGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(
            categoryItems(categories, 0, kIconCount)));
        appendItem(QUROGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(
            categoryItems(categories, kIconCount, categories.size()), ShowType::list));
        notify();
        _fetchRecommendTitle();
    });
}

void QUROArtTrainingViewModel::_fetchRecommendTitle()
{
    auto *titles = QUROArtTrainingTitleWidgetViewModel::buildWithArtHome();
    // Captures the page itself, so a later click runs the last step with the city code and
    // position of that moment.
    titles->onSelected = [this](int order) { _fetchRecommendList(order); };
    appendItem(titles);
    notify();
    // Order 1 must match the tab that buildWithArtHome() marks as selected, or the grid and the
    // highlighted tab would disagree.
    _fetchRecommendList(1);
}

void QUROArtTrainingViewModel::_fetchRecommendList(int order)
{
    const quint64 generation = m_generation;
    // The generation alone does not tell two tab choices of one chain apart. If order 2 is sent as
    // request 5 and order 3 as request 6, the reply to 5 is dropped even when it arrives last.
    const quint64 request = ++m_recommendRequest;
    auto *location = QUROLocationManager::shareInstance();
    async::then(m_client.recommend(m_cityCode, order, location->lat(), location->lng()), this,
                [this, generation, request](const auto &result) {
                    // A newer chain or a newer tab choice wins over this reply.
                    if (!current(generation) || request != m_recommendRequest)
                        return;
                    if (!result) {
                        failStep(loadState(), "艺培推荐机构", result);
                        return;
                    }
                    replaceGrid(QUROSectionArtProgrammeViewModel::buildWithArtModel(result.value()));
                });
}

void QUROArtTrainingViewModel::replaceGrid(QUROSectionArtProgrammeViewModel *grid)
{
    // Runs after a successful reply, so a failed tab change keeps the old grid. The first load
    // finds no grid and just appends one. The loop ends right after the removal, since going on
    // would walk a list that has just changed.
    for (auto *section : items()) {
        if (qobject_cast<QUROSectionArtProgrammeViewModel *>(section)) {
            removeItem(section);
            break;
        }
    }
    appendItem(grid);
    notify();
    loadFinished();
}

#include "moc_QUROArtTrainingViewModel.cpp"
