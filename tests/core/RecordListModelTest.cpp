/*
 * Checks a list model built from a plain record type and its table of roles, through the signals a
 * view would receive. Signal spies count the changes, insertions, removals and resets, because
 * correct contents alone would not show that a view was told to redraw too much. The record here
 * is small and compares different by title, so the expected counts can be worked out by hand.
 */
#include "core/RecordListModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct Lesson
{
    QString title;
    int minutes = 0;
    bool done = false;

    QString label() const { return title + QStringLiteral(" ") + QString::number(minutes); }

    static QList<RecordRole<Lesson>> roles()
    {
        // A role's number follows from its place in this list, starting at Qt::UserRole + 1.
        // Inserting an entry in the middle shifts those after it and breaks the numbers used in
        // the tests.
        return {{"title", &Lesson::title},
                {"minutes", &Lesson::minutes},
                {"label", &Lesson::label},
                {"late", [](const Lesson &lesson) { return lesson.minutes > 30; }}};
    }
};

QList<Lesson> lessonsOf(const QStringList &titles)
{
    QList<Lesson> lessons;
    for (const QString &title : titles)
        lessons.append({title, 10, false});
    return lessons;
}

} // namespace

// The table names the roles in order and reads each of them: a member, a
// member function, a lambda. Past the end or an unknown role gives nothing.
TEST(RecordListModel, RolesComeFromTheRecordTable)
{
    RecordListModel<Lesson> model;
    model.setRecords({{"画画", 45, true}});
    const QHash<int, QByteArray> expected{
        {Qt::UserRole + 1, "title"}, {Qt::UserRole + 2, "minutes"}, {Qt::UserRole + 3, "label"}, {Qt::UserRole + 4, "late"}};
    EXPECT_EQ(model.roleNames(), expected);
    EXPECT_EQ(model.get(0), QVariantMap({{"title", "画画"}, {"minutes", 45}, {"label", "画画 45"}, {"late", true}}));
    EXPECT_EQ(model.data(model.index(0), Qt::UserRole + 2).toInt(), 45);
    // The table has four roles, so + 5 is the first number past its end.
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 5).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_TRUE(model.get(1).isEmpty());
    EXPECT_EQ(model.at(0).title, "画画");
    EXPECT_EQ(model.at(3).title, QString()) << "a default record past the end";
}

// updateAt touches its own row and no other; past the end nothing happens.
TEST(RecordListModel, UpdateAtChangesOneRow)
{
    RecordListModel<Lesson> model;
    model.setRecords(lessonsOf({"a", "b", "c"}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy count(&model, &RecordListBase::countChanged);
    model.updateAt(1, {"x", 50, true});
    ASSERT_EQ(changed.count(), 1);
    // The first two arguments of dataChanged are the first and last changed index. Both at row 1
    // means that the signal covers that row alone.
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.first().at(1).toModelIndex().row(), 1);
    EXPECT_EQ(model.at(1).title, "x");
    EXPECT_EQ(model.at(0).title, "a");
    // Three rows end at index 2, so 3 is the first position past the end. It and -1 must neither
    // add a row nor send a signal.
    model.updateAt(3, {"y"});
    model.updateAt(-1, {"y"});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(count.count(), 0);
}

// append and setRecords notify the count only when it moves.
TEST(RecordListModel, CountNotifiesWhenItMoves)
{
    RecordListModel<Lesson> model;
    QSignalSpy count(&model, &RecordListBase::countChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.append({"a"});
    model.append({"b"});
    EXPECT_EQ(count.count(), 2);
    EXPECT_EQ(inserted.count(), 2);
    // The second append is announced at row 1, after the row already there.
    EXPECT_EQ(inserted.last().at(1).toInt(), 1);
    model.setRecords(lessonsOf({"c", "d"}));
    EXPECT_EQ(count.count(), 2) << "same length";
    // Going from two rows to none is one move of the count, so it adds one notification and not
    // two.
    model.clear();
    EXPECT_EQ(count.count(), 3);
    EXPECT_EQ(model.count(), 0);
}

// A refresh touches only the rows that differ, and adds or drops rows at
// the end; the view is never reset.
TEST(RecordListModel, SetRecordsChangesRowsInPlace)
{
    struct Row
    {
        const char *name;
        QStringList titles;
        int changed, inserted, removed;
    };
    const QStringList start{"a", "b", "c"};
    // In "shorter and different", z replaces a in place, which is one change, and b and c are then
    // dropped together, which is a removal of two rows.
    const Row rows[] = {
        {"same rows", {"a", "b", "c"}, 0, 0, 0},
        {"one row differs", {"a", "x", "c"}, 1, 0, 0},
        {"longer", {"a", "b", "c", "d", "e"}, 0, 2, 0},
        {"shorter and different", {"z"}, 1, 0, 2},
        {"empty", {}, 0, 0, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RecordListModel<Lesson> model;
        model.setRecords(lessonsOf(start));
        // The spies are attached after the first fill, so they see the refresh alone.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy count(&model, &RecordListBase::countChanged);
        model.setRecords(lessonsOf(row.titles));
        EXPECT_EQ(changed.count(), row.changed);
        // rowsInserted and rowsRemoved carry (parent, first, last).
        auto span = [](const QSignalSpy &spy) { return spy.isEmpty() ? 0 : spy.first().at(2).toInt() - spy.first().at(1).toInt() + 1; };
        EXPECT_EQ(span(inserted), row.inserted);
        EXPECT_EQ(span(removed), row.removed);
        EXPECT_EQ(reset.count(), 0);
        // However many rows come or go, the count is announced once, and not at all when the
        // length stays the same.
        EXPECT_EQ(count.count(), row.titles.size() != start.size() ? 1 : 0);
        ASSERT_EQ(model.rowCount(), row.titles.size());
        for (int i = 0; i < row.titles.size(); ++i)
            EXPECT_EQ(model.data(model.index(i), Qt::UserRole + 1).toString(), row.titles[i]);
    }
}
