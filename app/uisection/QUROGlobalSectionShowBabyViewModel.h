#pragma once

#include "uisection/BabyShowItem.h"
#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <memory>

struct Child;

// The works submitted to activities, flattened over the section's items.
class QUROGlobalSectionShowBabyViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")

public:
    explicit QUROGlobalSectionShowBabyViewModel(QObject *parent = nullptr);

    static QUROGlobalSectionShowBabyViewModel *withChild(const QString &code, const std::shared_ptr<const Child> &child,
                                                         QObject *parent = nullptr);

    const QList<BabyShowItem> &items() const { return itemsOf<BabyShowItem>(); }

    // The show-baby page of the work's video.
    static QString babyShowRoute(const QString &detailId);
    Q_INVOKABLE void cardClicked(int index) const;
};
