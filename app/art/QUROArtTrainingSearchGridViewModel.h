#pragma once

#include "art/ArtClient.h"
#include "art/QUROArtCategoryWidgetViewModelItem.h"
#include "uisection/QUROBaseViewModel.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

// What one organisation search is made of; each part is optional.
struct OrgSearchArguments
{
    OptionalChip allCategoryItem;
    std::optional<QString> categoryFirst;
    OptionalChip locationItem;
    std::optional<QString> searchText;
    OptionalChip sortItem;
};

// The result grid of the organisation search: at most one organisation grid.
class QUROArtTrainingSearchGridViewModel : public QUROBaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the organisation search")

public:
    explicit QUROArtTrainingSearchGridViewModel(QObject *parent = nullptr);

    void fetchkArtOrgSearch(const OrgSearchArguments &arguments);
    // The organisation search starts the loads; the page's start has none.
    void excuteInit(const QVariantMap & = {}) override { notify(); }

    // The request's filters: the location record's place, then the chips.
    static OrgSearchQuery queryFor(const OrgSearchArguments &arguments);

protected:
    // The last search again.
    void retryLoad() override { fetchkArtOrgSearch(m_arguments); }

private:
    void showResult(const ServiceResult<std::shared_ptr<const struct QuroArtSearchModel>> &result);

    ArtClient m_client;
    OrgSearchArguments m_arguments;
    quint64 m_request = 0;
};
