#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class QUROSearchProgramViewModel;

// The programme cards of the search page, one row per card (role "card").
class ProgramCardModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by QUROSearchViewModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { CardRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_cards.size()); }
    QUROSearchProgramViewModel *card(int row) const;
    // Takes the cards; the previous ones are deleted.
    void reset(QList<QUROSearchProgramViewModel *> cards);

signals:
    void countChanged();

private:
    QList<QUROSearchProgramViewModel *> m_cards;
};
