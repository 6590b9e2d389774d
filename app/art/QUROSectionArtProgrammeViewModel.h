#pragma once

#include "art/QUROSectionArtProgrammeViewModelItem.h"
#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <memory>

struct QuroArtSearchModel;

// The organisation grid of the art home and of the organisation search.
class QUROSectionArtProgrammeViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built from a result page")

public:
    static constexpr const char *kSectionCode = "KSECTION_ARTPROGRAMMETYPE";
    static constexpr const char *kDetailRoute = "QUROArtTrainingDetailPage";

    explicit QUROSectionArtProgrammeViewModel(QObject *parent = nullptr);

    static QUROSectionArtProgrammeViewModel *buildWithArtModel(const std::shared_ptr<const QuroArtSearchModel> &model,
                                                               QObject *parent = nullptr);

    // The result page the grid was built from.
    std::shared_ptr<const QuroArtSearchModel> body() const { return m_body; }
    const QList<QUROSectionArtProgrammeViewModelItem> &organisations() const
    {
        return itemsOf<QUROSectionArtProgrammeViewModelItem>();
    }

    // Opens the organisation's detail page with {"id": item id}.
    Q_INVOKABLE void openOrganisation(int index) const;

private:
    std::shared_ptr<const QuroArtSearchModel> m_body;
};
