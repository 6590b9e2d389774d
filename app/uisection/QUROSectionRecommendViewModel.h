#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"
#include "uisection/QUROSectionVIPMessageItem.h"

#include <memory>
#include <optional>

struct Child;

using QUROSectionRecommendItem = QUROGlobalSectionBaseItem;

// Member page recommendations: tall cards, and the user card when the
// section carries the signed-in user's summary.
class QUROSectionRecommendViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")
    Q_PROPERTY(bool hasVipMessage READ hasVipMessage CONSTANT)
    Q_PROPERTY(QUROSectionVIPMessageItem vipMessage READ vipMessage CONSTANT)

public:
    explicit QUROSectionRecommendViewModel(QObject *parent = nullptr);

    static QUROSectionRecommendViewModel *withChild(const QString &code, const std::shared_ptr<const Child> &child,
                                                    QObject *parent = nullptr);

    std::optional<QUROSectionVIPMessageItem> vipMessageItem;

    bool hasVipMessage() const { return vipMessageItem.has_value(); }
    QUROSectionVIPMessageItem vipMessage() const { return vipMessageItem.value_or(QUROSectionVIPMessageItem()); }

    Q_INVOKABLE void cardClicked(int index) const;
    // The notice picture: the route jump with the notice's target.
    Q_INVOKABLE void noticeClicked() const;
};
