/*
 * Declares the object that owns both grid models, their heights and the load state of the
 * recommendations. The models and the load state stay the same objects for its whole life, so
 * their properties are constant and QML follows changes through their own signals.
 */
#pragma once

#include "search/SearchClient.h"
#include "search/SearchGridItemModel.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct SearchVideo;

// The two video grids under the programme cards: the result's videos and
// "猜你喜欢".
class SearchGridViewViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by QUROSearchViewModel")
    Q_PROPERTY(SearchGridItemModel *relationItems READ relationItems CONSTANT)
    Q_PROPERTY(SearchGridItemModel *likeItems READ likeItems CONSTANT)
    Q_PROPERTY(int relationHeight READ relationHeight NOTIFY relationHeightChanged)
    Q_PROPERTY(int likeHeight READ likeHeight NOTIFY likeHeightChanged)
    Q_PROPERTY(LoadState *likesLoadState READ likesLoadState CONSTANT)

public:
    static constexpr int kColumns = 3;
    // Enters the height of both grids, once per row.
    static constexpr int kRowHeight = 180;
    // Added once to the relation grid's height, not per row.
    static constexpr int kRelationPadding = 20;

    explicit SearchGridViewViewModel(QObject *parent = nullptr);

    SearchGridItemModel *relationItems() { return &m_relation; }
    SearchGridItemModel *likeItems() { return &m_like; }
    int relationHeight() const { return m_relationHeight; }
    int likeHeight() const { return m_likeHeight; }
    LoadState *likesLoadState() const { return m_likesState; }

    // The result's videos, in order.
    void setRelation(const QList<std::shared_ptr<const SearchVideo>> &videos);
    // Asks for the recommended videos once; after a failure, again on the
    // likes load state's retry.
    void loadLikes();

    Q_INVOKABLE void clickRelationPlay(int index);
    Q_INVOKABLE void clickLikePlay(int index);

signals:
    void relationHeightChanged();
    void likeHeightChanged();

private:
    void open(const SearchGridItemModel &model, int index);
    void requestLikes();

    SearchClient m_client;
    // Both models have this object as QObject parent although they are plain members. That works
    // because members are destroyed before the QObject base deletes its remaining children.
    SearchGridItemModel m_relation;
    SearchGridItemModel m_like;
    int m_relationHeight = 0;
    int m_likeHeight = 0;
    // Stays set after a failure; from then on requests come from the load state's retry.
    bool m_likesRequested = false;
    // A child of this object, which deletes it.
    LoadState *m_likesState;
};
