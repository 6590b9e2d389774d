/*
 * Feeds download rows to a Qt view, turning records into the texts, numbers and flags the page
 * shows. A single table, kRoles, ties each role number to its QML name and value function:
 * roleNames publishes the names, and data computes a value when the view asks, so no derived text
 * is stored. Updates and removals find their row by download id through rowOf. Every change to
 * m_rows is paired with the model signals that keep attached views in step.
 */
#include "downloads/DownloadListModel.h"

#include "downloads/DownloadText.h"

#include <array>

namespace {

using Row = DownloadListModel::Row;

// One entry of kRoles. The value is a plain function pointer, so the lambdas in the table cannot
// capture anything.
struct RoleField
{
    int role;
    const char *name;
    QVariant (*value)(const Row &);
};

// Fraction between 0 and 1. A finished download is 1 whatever its byte counts, and an unknown
// total gives 0 instead of dividing by zero. 30 of 120 bytes gives 0.25; a count beyond the total
// stays at 1.
double progressOf(const DownloadRecord &r)
{
    if (r.state == DownloadState::Done)
        return 1.0;
    return r.totalBytes > 0 ? qBound(0.0, double(r.receivedBytes) / double(r.totalBytes), 1.0) : 0.0;
}

// An index of 0 means no episode number. The number is filled in before the title, so a title
// containing something like %1 is not taken for a placeholder.
QString titleOf(const DownloadRecord &r)
{
    return r.episodeIndex > 0 ? QStringLiteral("第%1集 %2").arg(r.episodeIndex).arg(r.episodeTitle) : r.episodeTitle;
}

// Gates speed and time left: a row keeps its last figures after its job ends, and they must not
// show then.
bool isMoving(const DownloadRecord &r)
{
    return r.state == DownloadState::Running;
}

// A role absent from this table has no QML name, and data answers it with an empty QVariant.
const std::array kRoles{
    RoleField{DownloadListModel::DownloadIdRole, "downloadId", [](const Row &r) { return QVariant(r.record.id); }},
    RoleField{DownloadListModel::ProgrammeRole, "programme", [](const Row &r) { return QVariant(r.record.programmeTitle); }},
    RoleField{DownloadListModel::CoverRole, "cover", [](const Row &r) { return QVariant(r.record.cover); }},
    RoleField{DownloadListModel::TitleRole, "title", [](const Row &r) { return QVariant(titleOf(r.record)); }},
    RoleField{DownloadListModel::ClarityRole, "clarity", [](const Row &r) { return QVariant(r.record.clarity); }},
    RoleField{DownloadListModel::SizeRole, "size",
              [](const Row &r) {
                  return QVariant(r.record.totalBytes > 0 ? downloadtext::bytes(r.record.totalBytes) : QString());
              }},
    RoleField{DownloadListModel::StateRole, "state", [](const Row &r) { return QVariant(int(r.record.state)); }},
    RoleField{DownloadListModel::StateTextRole, "stateText",
              [](const Row &r) { return QVariant(downloadstate::label(r.record.state)); }},
    RoleField{DownloadListModel::ReasonRole, "reason", [](const Row &r) { return QVariant(r.record.reason); }},
    RoleField{DownloadListModel::ProgressRole, "progress", [](const Row &r) { return QVariant(progressOf(r.record)); }},
    RoleField{DownloadListModel::SpeedRole, "speed",
              [](const Row &r) { return QVariant(isMoving(r.record) ? downloadtext::speed(r.speed) : QString()); }},
    RoleField{DownloadListModel::TimeLeftRole, "timeLeft",
              [](const Row &r) {
                  return QVariant(isMoving(r.record) ? downloadtext::timeLeft(r.secondsLeft) : QString());
              }},
    RoleField{DownloadListModel::CanPauseRole, "canPause",
              [](const Row &r) {
                  return QVariant(r.record.state == DownloadState::Queued || r.record.state == DownloadState::Running);
              }},
    RoleField{DownloadListModel::CanResumeRole, "canResume",
              [](const Row &r) {
                  return QVariant(r.record.state == DownloadState::Paused || r.record.state == DownloadState::Failed);
              }},
    RoleField{DownloadListModel::DoneRole, "done", [](const Row &r) { return QVariant(r.record.state == DownloadState::Done); }},
};

} // namespace

DownloadListModel::DownloadListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int DownloadListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DownloadListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    for (const RoleField &field : kRoles)
        if (field.role == role)
            return field.value(m_rows.at(index.row()));
    return {};
}

QHash<int, QByteArray> DownloadListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const RoleField &field : kRoles)
        names.insert(field.role, field.name);
    return names;
}

int DownloadListModel::rowOf(qint64 id) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).record.id == id)
            return i;
    return -1;
}

void DownloadListModel::setRecords(const QList<DownloadRecord> &records)
{
    beginResetModel();
    m_rows.clear();
    for (const DownloadRecord &record : records)
        m_rows.append(Row{record});
    endResetModel();
    emit countChanged();
}

void DownloadListModel::append(const DownloadRecord &record)
{
    // Both ends are the count before the append: with three rows, the new one goes in at 3. Views
    // must be told before m_rows changes.
    beginInsertRows({}, count(), count());
    m_rows.append(Row{record});
    endInsertRows();
    emit countChanged();
}

// An unknown id is ignored. No roles are named in dataChanged, so views reread all of them.
void DownloadListModel::update(const Row &row)
{
    const int at = rowOf(row.record.id);
    if (at < 0)
        return;
    m_rows[at] = row;
    emit dataChanged(index(at), index(at));
}

void DownloadListModel::remove(qint64 id)
{
    const int at = rowOf(id);
    if (at < 0)
        return;
    beginRemoveRows({}, at, at);
    m_rows.removeAt(at);
    endRemoveRows();
    emit countChanged();
}

#include "moc_DownloadListModel.cpp"
