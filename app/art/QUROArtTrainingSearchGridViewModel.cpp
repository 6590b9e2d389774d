/*
 * Runs organisation searches and shows the answer as one grid, or as no items when nothing
 * matches. fetchkArtOrgSearch turns the arguments into a query with queryFor, and showResult
 * replaces the old items once the newest answer arrives. The arguments are kept so that retryLoad
 * can repeat the search.
 */
#include "art/QUROArtTrainingSearchGridViewModel.h"

#include "art/QUROSectionArtProgrammeViewModel.h"
#include "art/QuroArtSearchModel.h"
#include "core/Async.h"
#include "shell/QUROLocationManager.h"

namespace {
bool positive(const QString &text)
{
    // toLongLong gives 0 for text that is no number, so "", "abc" and "0" are all refused while
    // "12" passes.
    return text.toLongLong() > 0;
}
} // namespace

QUROArtTrainingSearchGridViewModel::QUROArtTrainingSearchGridViewModel(QObject *parent)
    : QUROBaseViewModel(parent)
{
}

OrgSearchQuery QUROArtTrainingSearchGridViewModel::queryFor(const OrgSearchArguments &arguments)
{
    const auto *location = QUROLocationManager::shareInstance();
    OrgSearchQuery query;
    query.cityId = location->cityCode();
    query.lat = location->lat();
    query.lng = location->lng();
    if (const auto &chip = arguments.allCategoryItem) {
        // A chip with value "3", value2 "12" and value3 "0" filters by the first two levels only.
        if (positive(chip->value))
            query.categoryFirst = chip->value;
        if (chip->value2 && positive(*chip->value2))
            query.categorySecond = chip->value2;
        if (chip->value3 && positive(*chip->value3))
            query.categoryThird = chip->value3;
    }
    if (arguments.locationItem)
        query.maxDistance = arguments.locationItem->value;
    if (arguments.sortItem)
        query.order = arguments.sortItem->value;
    query.searchText = arguments.searchText;
    // Applied last, so an explicit first category replaces the chip's; the second and third levels
    // from the chip stay.
    if (arguments.categoryFirst)
        query.categoryFirst = arguments.categoryFirst;
    return query;
}

void QUROArtTrainingSearchGridViewModel::fetchkArtOrgSearch(const OrgSearchArguments &arguments)
{
    m_arguments = arguments;
    loadState()->setLoading();
    const quint64 request = ++m_request;
    async::then(m_client.orgSearch(queryFor(arguments)), this, [this, request](const auto &result) {
        // A later search replaces this one.
        if (request == m_request)
            showResult(result);
    });
}

void QUROArtTrainingSearchGridViewModel::showResult(
    const ServiceResult<std::shared_ptr<const QuroArtSearchModel>> &result)
{
    // Old items go even when the search failed.
    clearItems();
    if (!result)
        loadState()->setFailed(QStringLiteral("机构搜索"), result.error());
    else if (!result.value()->orgList.isEmpty())
        appendItem(QUROSectionArtProgrammeViewModel::buildWithArtModel(result.value()));
    // Runs for failures and empty answers too, once the items are settled; loadFinished follows a
    // success alone.
    notify();
    if (result)
        loadFinished();
}

#include "moc_QUROArtTrainingSearchGridViewModel.cpp"
