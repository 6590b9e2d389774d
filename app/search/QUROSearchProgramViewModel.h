/*
 * Presents one programme to QML in two parts. The texts and groups are filled in by the
 * constructor and have no setters, which is why their properties are CONSTANT; the current group
 * and the layout values change on clicks and have their own signals. The cells themselves reach
 * QML through the anthology model.
 */
#pragma once

#include "search/AnthologyModel.h"
#include "search/SearchProgramGroup.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

struct SearchProgram;

// One programme card of the search page: poster, texts, group buttons and
// the episode grid (20 cells and "展开" for long groups).
class QUROSearchProgramViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by QUROSearchViewModel")
    Q_PROPERTY(QString programName READ programName CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QStringList groupNames READ groupNames CONSTANT)
    Q_PROPERTY(int currentGroup READ currentGroup NOTIFY currentGroupChanged)
    Q_PROPERTY(int showAnthologyCount READ showAnthologyCount NOTIFY layoutChanged)
    Q_PROPERTY(bool showExpand READ showExpand NOTIFY layoutChanged)
    Q_PROPERTY(int anthologyHeight READ anthologyHeight NOTIFY layoutChanged)
    Q_PROPERTY(AnthologyModel *anthology READ anthology CONSTANT)

public:
    static constexpr int kRowHeight = 74;
    static constexpr int kCellsPerRow = 10;
    // Two full rows of kCellsPerRow, so a folded grid has no partly filled row.
    static constexpr int kFoldedCells = 20;

    // The layout for the first group is already worked out when this returns, so no separate
    // updateLayout() call is needed.
    explicit QUROSearchProgramViewModel(const SearchProgram &program, QObject *parent = nullptr);

    QString programName() const { return m_programName; }
    QString description() const { return m_description; }
    QString imageUrl() const { return m_imageUrl; }
    QString itemId() const { return m_itemId; }
    QString skipType() const { return m_skipType; }
    const QList<SearchProgramGroup> &groups() const { return m_groups; }
    QStringList groupNames() const;
    int currentGroup() const { return m_currentGroup; }
    int showAnthologyCount() const { return m_showAnthologyCount; }
    bool showExpand() const { return m_showExpand; }
    int anthologyHeight() const { return m_anthologyHeight; }
    AnthologyModel *anthology() { return &m_anthology; }

    // The cells for the current group; nothing changes without a valid group.
    void updateLayout();
    Q_INVOKABLE void clickGroupButton(int index);
    // Every episode of the current group.
    Q_INVOKABLE void clickExpandButton();
    // Counts from 0, while the number a cell gets from NumberRole counts from 1: index 4 belongs
    // to number 5.
    Q_INVOKABLE void clickAnthology(int index);
    Q_INVOKABLE void clickPlayNow();

signals:
    void currentGroupChanged();
    void layoutChanged();

private:
    // Null when the current index is outside the list, as with a programme that has no groups. The
    // pointer leads into m_groups and holds only while that list is unchanged.
    const SearchProgramGroup *group() const;
    void setLayout(int count, bool expand);

    QString m_programName;
    QString m_description;
    QString m_imageUrl;
    QString m_itemId;
    QString m_skipType;
    QList<SearchProgramGroup> m_groups;
    int m_currentGroup = 0;
    int m_showAnthologyCount = 0;
    bool m_showExpand = false;
    int m_anthologyHeight = 0;
    // A member that also has this object as its QObject parent. Members are destroyed before the
    // QObject base, so it has left the list of children by the time the base deletes them.
    AnthologyModel m_anthology;
};
