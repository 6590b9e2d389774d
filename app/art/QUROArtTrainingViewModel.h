#pragma once

#include "art/ArtClient.h"
#include "uisection/QUROBaseViewModel.h"

#include <QtQml/qqmlregistration.h>

class QUROSectionArtProgrammeViewModel;

// The art-training home: banner, categories, sort tabs and the organisation
// grid, loaded one after the other for the city code.
class QUROArtTrainingViewModel : public QUROBaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cityCode READ cityCode NOTIFY cityCodeChanged)

public:
    static constexpr int kIconCount = 5;

    // Starts with the location record's city code and reloads whenever the
    // record changes.
    explicit QUROArtTrainingViewModel(QObject *parent = nullptr);

    QString cityCode() const { return m_cityCode; }

    // Takes "cityCode" from `parmas` when given, clears the sections and
    // runs the load chain.
    void excuteInit(const QVariantMap &parmas = {}) override;

signals:
    void cityCodeChanged();

private:
    void fetchBanner();
    void _fetchOrgCategoryList();
    void _fetchRecommendTitle();
    void _fetchRecommendList(int order);
    void replaceGrid(QUROSectionArtProgrammeViewModel *grid);
    // Whether a reply of chain `generation` still belongs to the sections.
    bool current(quint64 generation) const { return generation == m_generation; }

    ArtClient m_client;
    QString m_cityCode;
    quint64 m_generation = 0;
    quint64 m_recommendRequest = 0;
};
