#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"
#include "uisection/QUROSectionReserveItem.h"
#include "uisection/SectionClient.h"

#include <functional>
#include <memory>

struct Child;

// Upcoming programmes, each with a button that reserves it once.
class QUROSectionReserveViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")
    Q_PROPERTY(SectionItemModel *reserveItems READ itemModel CONSTANT)

public:
    explicit QUROSectionReserveViewModel(QObject *parent = nullptr);

    static QUROSectionReserveViewModel *withChild(const QString &code, const std::shared_ptr<const Child> &child,
                                                  QObject *parent = nullptr);

    const QList<QUROSectionReserveItem> &items() const { return itemsOf<QUROSectionReserveItem>(); }

    // Reserves item `index` unless it is reserved or a request is on its
    // way; `done` runs after the answer was applied (not when nothing was sent).
    void excuteAddMyProgramReservation(int index, std::function<void()> done = {});
    Q_INVOKABLE void reserveClicked(int index);
    // The card outside its button.
    Q_INVOKABLE void cardClicked(int index) const;

signals:
    // A reservation answer was applied to its item.
    void reservationAnswered();

private:
    SectionClient m_client;
};
