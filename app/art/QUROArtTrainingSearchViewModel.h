#pragma once

#include "art/ArtSearchTabRecord.h"
#include "art/QUROArtTrainingSearchGridViewModel.h"
#include "art/QUROArtTraningAllSelectedViewModel.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The organisation search: the filter tabs "全部", "附近" and "智能排序",
// the result grid and the filter panel; one of the two is shown.
class QUROArtTrainingSearchViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int shownView READ shownView NOTIFY shownViewChanged)
    Q_PROPERTY(RecordListBase *tabs READ tabs CONSTANT)
    Q_PROPERTY(QUROArtTrainingSearchGridViewModel *grid READ grid CONSTANT)
    Q_PROPERTY(QUROArtTraningAllSelectedViewModel *panel READ panel CONSTANT)

public:
    enum View { Results = 0, Panel = 1 };

    explicit QUROArtTrainingSearchViewModel(QObject *parent = nullptr);

    int shownView() const { return m_shownView; }
    RecordListModel<ArtSearchTabRecord> *tabs() { return &m_tabs; }
    QUROArtTrainingSearchGridViewModel *grid() { return &m_grid; }
    QUROArtTraningAllSelectedViewModel *panel() { return &m_panel; }

    // The page starts: the search of its argument map ("searchText",
    // "categoryFirst", each optional) and, in the background, the panel's
    // first-level categories.
    Q_INVOKABLE void start(const QVariantMap &arguments);
    // The typed text, without a category.
    Q_INVOKABLE void submitText(const QString &text);
    Q_INVOKABLE void clickFliterItem(int index);

    void excuteSearch(const std::optional<QString> &searchText, const std::optional<QString> &categoryFirst = {});

signals:
    void shownViewChanged();

private:
    void setShownView(View view);

    RecordListModel<ArtSearchTabRecord> m_tabs;
    QUROArtTrainingSearchGridViewModel m_grid;
    QUROArtTraningAllSelectedViewModel m_panel;
    View m_shownView = Results;
};
