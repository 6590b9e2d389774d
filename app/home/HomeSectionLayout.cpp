/*
 * Turns a page's advertisement flags into one slot per section, pairing advertisements into rows.
 * A first pass groups the flagged indexes by two; a second walks the sections in order and gives
 * out the full pairs. The result has as many slots as the input, so positions still line up with
 * the sections.
 */
#include "home/HomeSectionLayout.h"

#include "core/Logging.h"

#include <QStringList>

namespace HomeSectionLayout {

QList<Slot> _layoutAdjustment(const QList<bool> &isAdvertisement)
{
    QList<QList<int>> groups;
    for (int i = 0; i < isAdvertisement.size(); ++i) {
        if (!isAdvertisement[i])
            continue;
        // A new group starts only when the last one is full, so only the final group can hold a
        // single index.
        if (groups.isEmpty() || groups.last().size() == 2)
            groups.append(QList<int>());
        groups.last().append(i);
    }

    QList<Slot> places;
    places.reserve(isAdvertisement.size());
    const bool showRows = !groups.isEmpty() && groups.first().size() == 2;
    if (showRows) {
        QStringList text;
        for (const auto &group : groups) {
            QStringList members;
            for (int i : group)
                members << QString::number(i);
            text << QLatin1Char('[') + members.join(QStringLiteral(", ")) + QLatin1Char(']');
        }
        qCInfo(lcHome).noquote() << "合并组的内容为, resultIndexGroup : " + text.join(QStringLiteral(", "));
    }
    // A single advertisement left over is not copied to rows; its index then appears in no slot.
    QList<QList<int>> rows;
    for (const auto &group : groups) {
        if (group.size() == 2)
            rows.append(group);
    }

    // met counts the advertisement places passed so far and picks the pair for each. With flags
    // ad, section, ad, ad the groups are [0, 2] and [3]: place 0 takes the row 0+2, place 1 stays
    // section 1, and places 2 and 3 are empty. describe() writes this as "0+2 1 - -".
    int met = 0;
    for (int i = 0; i < isAdvertisement.size(); ++i) {
        if (!isAdvertisement[i]) {
            places.append({Slot::Kind::Section, i, -1});
            continue;
        }
        if (showRows && met < rows.size())
            places.append({Slot::Kind::AdRow, rows[met][0], rows[met][1]});
        else
            places.append({Slot::Kind::Empty, -1, -1});
        ++met;
    }
    return places;
}

QString describe(const QList<Slot> &places)
{
    QStringList parts;
    for (const auto &slot : places) {
        switch (slot.kind) {
        case Slot::Kind::Section:
            parts << QString::number(slot.first);
            break;
        case Slot::Kind::AdRow:
            parts << QStringLiteral("%1+%2").arg(slot.first).arg(slot.second);
            break;
        case Slot::Kind::Empty:
            parts << QStringLiteral("-");
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace HomeSectionLayout
