#pragma once

#include "search/ProgramCardModel.h"
#include "search/SearchClient.h"
#include "search/SearchGridViewViewModel.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "shell/Navigator.h"

// The search page: the request, the programme cards and the video grids.
// Only the answer to the latest search is shown.
class QUROSearchViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(ProgramCardModel *programs READ programs CONSTANT)
    Q_PROPERTY(SearchGridViewViewModel *grid READ grid CONSTANT)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY resultChanged)

public:
    explicit QUROSearchViewModel(QObject *parent = nullptr);

    QString searchText() const { return m_searchText; }
    bool hasResult() const { return m_result != nullptr; }
    const SearchClient::Result &result() const { return m_result; }
    ProgramCardModel *programs() { return &m_programs; }
    SearchGridViewViewModel *grid() { return &m_grid; }
    // The first result: a failed search before it is asked again on retry.
    LoadState *loadState() const { return m_loadState; }
    // What the page says when the shown result holds no programme and no
    // video; empty otherwise.
    QString noMatchText() const { return m_noMatchText; }

    // The route arguments: "searchText", "祖尔玛" when absent or empty.
    Q_INVOKABLE void open(const QVariantMap &arguments);
    Q_INVOKABLE void excuteSearch(const QString &text);
    Q_INVOKABLE void back(Navigator *navigator);

signals:
    void searchTextChanged();
    void resultChanged();

private:
    void show(const QString &text, const SearchClient::Result &result);

    SearchClient m_client;
    QString m_searchText;
    SearchClient::Result m_result;
    QString m_noMatchText;
    ProgramCardModel m_programs;
    SearchGridViewViewModel m_grid;
    LoadState *m_loadState;
    quint64 m_latestSearch = 0;
};
