#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"
#include "uisection/QUROSectionReserveItem.h"

#include <functional>
#include <memory>

struct Child;

// Upcoming programmes, each with a button that reserves it once.
class QUROSectionReserveViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")
    Q_PROPERTY(QVariantList reserveItems READ itemList NOTIFY reserveItemsChanged)

public:
    explicit QUROSectionReserveViewModel(QObject *parent = nullptr);

    static QUROSectionReserveViewModel *withChild(const QString &code, const std::shared_ptr<const Child> &child,
                                                  QObject *parent = nullptr);

    const QList<QUROSectionReserveItem> &items() const { return m_items; }
    int itemCount() const override { return int(m_items.size()); }
    const QUROGlobalSectionBaseItem *itemAt(int index) const override;
    QVariantList itemList() const override;

    // Reserves item `index` unless it is reserved or a request is on its
    // way; `done` runs after the answer was applied (not when nothing was sent).
    void excuteAddMyProgramReservation(int index, std::function<void()> done = {});
    Q_INVOKABLE void reserveClicked(int index);
    // The card outside its button.
    Q_INVOKABLE void cardClicked(int index) const;

signals:
    void reserveItemsChanged();

private:
    QList<QUROSectionReserveItem> m_items;
};
