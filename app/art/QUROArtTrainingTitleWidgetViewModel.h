#pragma once

#include "art/QUROSectionArtProgrammeTitleItem.h"
#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <functional>

// The sort tabs of the art home: "推荐", "距离最近", "智能排序".
class QUROArtTrainingTitleWidgetViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the art home")

public:
    static constexpr const char *kSectionCode = "QUROArtTrainingTitleWidgetViewModel";

    explicit QUROArtTrainingTitleWidgetViewModel(QObject *parent = nullptr);

    // The three tabs, "推荐" selected.
    static QUROArtTrainingTitleWidgetViewModel *buildWithArtHome(QObject *parent = nullptr);

    // Called with the order of the tab the user picks.
    std::function<void(int order)> onSelected;

    const QList<QUROSectionArtProgrammeTitleItem> &tabs() const { return itemsOf<QUROSectionArtProgrammeTitleItem>(); }
    Q_INVOKABLE void clickTitleItem(int index);
};
