#pragma once

#include "art/ArtClient.h"
#include "shell/LoadState.h"
#include "art/QUROArtCategoryWidgetViewModelItem.h"
#include "art/QUROArtSubCategoryRigthViewModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

// The filter panel: a left column of entries for the current kind
// (0 categories, 1 districts, 2 sort options) and the chip groups on the
// right. Each kind's entries are kept for the life of the page.
class QUROArtTraningAllSelectedViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the organisation search")
    Q_PROPERTY(RecordListBase *entries READ entries CONSTANT)
    Q_PROPERTY(int kind READ kind NOTIFY kindChanged)
    Q_PROPERTY(QUROArtSubCategoryRigthViewModel *rigth READ rigth CONSTANT)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)

public:
    enum Kind { Category = 0, District = 1, Sort = 2 };

    explicit QUROArtTraningAllSelectedViewModel(QObject *parent = nullptr);

    RecordListModel<ArtChip> *entries() { return &m_entries; }
    int kind() const { return m_kind; }
    QUROArtSubCategoryRigthViewModel *rigth() { return &m_rigth; }
    // The entries of the current kind; asked again on retry.
    LoadState *loadState() const { return m_loadState; }
    // The entries on display.
    const QList<ArtChip> &shown() const { return m_entries.records(); }

    void fetchKArtCategoryFirstList();
    void fetchAreas();
    void fetchKOrderList();
    Q_INVOKABLE void clickSelected(int index);

    // The first selected entry of `list`, if any.
    static OptionalChip currentSelectedItem(const QList<ArtChip> &list);

signals:
    void kindChanged();

private:
    void setKind(Kind kind);
    // Shows `list` in the left column (and remembers it for its kind).
    void showEntries(Kind kind, QList<ArtChip> list);
    void clearEntries();
    void retryLoad();
    // Sends request() unless one for `kind` is on its way; make() turns the
    // records into entries.
    template <class Request, class MakeEntries>
    void load(Kind kind, Request request, MakeEntries make);

    ArtClient m_client;
    RecordListModel<ArtChip> m_entries;
    std::array<std::optional<QList<ArtChip>>, 3> m_cache;
    std::array<bool, 3> m_pending{};
    Kind m_kind = Category;
    QUROArtSubCategoryRigthViewModel m_rigth;
    LoadState *m_loadState;
};
