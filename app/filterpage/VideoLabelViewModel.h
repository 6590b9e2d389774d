#pragma once

#include "filterpage/FilterClient.h"
#include "filterpage/LabelRowModel.h"
#include "filterpage/VideoItemModel.h"
#include "filterpage/VideoLabelViewItem.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "shell/Navigator.h"

// The label filter: the label tree, the sort choice and the album grid,
// paged by 60. Only the answer to the latest album request is used, and
// one page is asked for at a time.
class VideoLabelViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelRowModel *labelRows READ labelRows CONSTANT)
    Q_PROPERTY(VideoItemModel *videoItems READ videoItems CONSTANT)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY labelsChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    Q_PROPERTY(QString summaryText READ selectedLabelValue NOTIFY labelsChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)

public:
    using Node = VideoLabelViewItem::Node;

    explicit VideoLabelViewModel(QObject *parent = nullptr);

    LabelRowModel *labelRows() { return &m_rows; }
    VideoItemModel *videoItems() { return &m_items; }
    const QList<Node> &labelGroups() const { return m_labelGroups; }
    const QList<Node> &selectedLabels() const { return m_selectedLabels; }
    bool hasGroups() const { return !m_labelGroups.isEmpty(); }
    bool hasMore() const { return m_hasMore; }
    QString order() const { return m_order; }
    int page() const { return m_page; }
    QString labelValue() const { return m_labelValue; }
    // The labels and the first album page; a failure of either is asked
    // again on retry.
    LoadState *loadState() const { return m_loadState; }

    // The route arguments: "label" ("all" when absent) picks the label to
    // request first and to preselect.
    Q_INVOKABLE void open(const QVariantMap &arguments);
    void clickItem(const Node &item, bool isNotUpdateDatas = false);
    // A tap on label `column` of label row `row`.
    Q_INVOKABLE void clickLabel(int row, int column);
    void fetchLabelSearchDatas(const QString &label);
    Q_INVOKABLE void loadMoreDatas();
    // The list reached its end.
    Q_INVOKABLE void scrolledToEnd();
    // The sort choice and the chosen labels' names joined by ".".
    Q_INVOKABLE QString selectedLabelValue() const;
    static Node itemWithValue(const QString &key, const QList<Node> &list);

    // A tap on album `index`: the item-tap dispatch of its route URI.
    Q_INVOKABLE void tapVideo(int index, Navigator *navigator);
    Q_INVOKABLE void back(Navigator *navigator);

    // The label text for a route argument ("cartoon" -> "动漫"), or nothing.
    static std::optional<QString> labelText(const QString &argument);

signals:
    void labelsChanged();
    void hasMoreChanged();

private:
    void showLabels(const FilterClient::Labels &labels, const QString &label);
    void internalClickItem(const QList<Node> &list, const Node &item, const Node &fatherItem);
    void clearSelection(const Node &node);
    void setHasMore(bool hasMore);
    void retryLoad();

    FilterClient m_client;
    LabelRowModel m_rows;
    VideoItemModel m_items;
    QList<Node> m_labelGroups;
    QList<Node> m_selectedLabels;
    bool m_hasMore = false;
    QString m_order = QStringLiteral("playCount");
    int m_page = 0;
    QString m_labelValue;
    quint64 m_latestRequest = 0;
    bool m_loading = false;
    QVariantMap m_arguments;
    QString m_albumLabel;
    LoadState *m_loadState;
};
