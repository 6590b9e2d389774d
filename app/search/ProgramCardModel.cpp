/*
 * Keeps card objects as rows and owns them through QObject parentage. reset() swaps the whole list
 * at once; data() hands a card to QML as a QObject pointer.
 */
#include "search/ProgramCardModel.h"

#include "search/QUROSearchProgramViewModel.h"

int ProgramCardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant ProgramCardModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_cards.size() || role != CardRole)
        return {};
    return QVariant::fromValue<QObject *>(m_cards[index.row()]);
}

QHash<int, QByteArray> ProgramCardModel::roleNames() const
{
    return {{CardRole, "card"}};
}

QUROSearchProgramViewModel *ProgramCardModel::card(int row) const
{
    return row >= 0 && row < m_cards.size() ? m_cards[row] : nullptr;
}

void ProgramCardModel::reset(QList<QUROSearchProgramViewModel *> cards)
{
    const bool countChanges = cards.size() != m_cards.size();
    beginResetModel();
    const auto old = std::exchange(m_cards, std::move(cards));
    // Parenting makes the model the owner, so remaining cards are deleted along with it.
    for (auto *card : std::as_const(m_cards))
        card->setParent(this);
    endResetModel();
    // Deletion waits for the event loop, as QML may still be using the old cards. A card of the
    // old list must not be passed in again, since it would be deleted here.
    for (auto *card : old)
        card->deleteLater();
    if (countChanges)
        emit countChanged();
}

#include "moc_ProgramCardModel.cpp"
