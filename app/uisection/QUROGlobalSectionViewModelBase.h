#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"
#include "uisection/SectionItemModel.h"
#include "uisection/SectionSource.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The items of a section, all of one item type (a Q_GADGET deriving from
// QUROGlobalSectionBaseItem).
class SectionItems
{
public:
    virtual ~SectionItems() = default;
    virtual int size() const = 0;
    virtual const QUROGlobalSectionBaseItem *at(int index) const = 0;
    virtual const void *gadget(int index) const = 0;
    virtual QVariant value(int index) const = 0;
    virtual const QMetaObject *type() const = 0;
};

template <class Item>
class SectionItemList final : public SectionItems
{
public:
    explicit SectionItemList(QList<Item> items = {})
        : items(std::move(items))
    {
    }

    int size() const override { return int(items.size()); }
    const QUROGlobalSectionBaseItem *at(int index) const override { return contains(index) ? &items[index] : nullptr; }
    const void *gadget(int index) const override { return contains(index) ? &items[index] : nullptr; }
    QVariant value(int index) const override { return contains(index) ? QVariant::fromValue(items[index]) : QVariant(); }
    const QMetaObject *type() const override { return &Item::staticMetaObject; }
    bool contains(int index) const { return index >= 0 && index < items.size(); }

    QList<Item> items;
};

// A section reduced to display items. The bare base carries only the code and
// the source; concrete view models fill the header fields and the items once.
class QUROGlobalSectionViewModelBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")
    Q_PROPERTY(QString sectionTitle READ sectionTitleText CONSTANT)
    Q_PROPERTY(bool hasSectionTitle READ hasSectionTitle CONSTANT)
    Q_PROPERTY(QString moreTitle READ moreTitleText CONSTANT)
    Q_PROPERTY(bool hasMoreTitle READ hasMoreTitle CONSTANT)
    Q_PROPERTY(QString sectionCode READ sectionCode CONSTANT)
    Q_PROPERTY(SectionItemModel *items READ itemModel CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount CONSTANT)

public:
    explicit QUROGlobalSectionViewModelBase(QObject *parent = nullptr);
    QUROGlobalSectionViewModelBase(const QString &code, SectionSource source, QObject *parent = nullptr);

    std::optional<QString> sectionTitle;
    std::optional<QString> moreJumpUrl;
    std::optional<QString> moreTitle;
    SectionSource source;

    QString sectionCode() const { return m_sectionCode; }
    void setSectionCode(const QString &code) { m_sectionCode = code; }
    // The source section, when built from one.
    std::shared_ptr<const Child> child() const;

    QString sectionTitleText() const { return sectionTitle.value_or(QString()); }
    bool hasSectionTitle() const { return sectionTitle.has_value(); }
    QString moreTitleText() const { return moreTitle.value_or(QString()); }
    bool hasMoreTitle() const { return moreTitle.has_value(); }

    int itemCount() const { return m_items->size(); }
    const QUROGlobalSectionBaseItem *itemAt(int index) const { return m_items->at(index); }
    const void *itemGadget(int index) const { return m_items->gadget(index); }
    const QMetaObject *itemType() const { return m_items->type(); }
    SectionItemModel *itemModel() const { return m_itemModel; }
    // The item as its own type, for bindings that pick one item.
    Q_INVOKABLE QVariant item(int index) const { return m_items->value(index); }

    template <class Item>
    void setItems(QList<Item> items)
    {
        m_itemModel->reset([&] { m_items = std::make_unique<SectionItemList<Item>>(std::move(items)); });
    }
    // The items when they are of this type; otherwise none.
    template <class Item>
    const QList<Item> &itemsOf() const
    {
        static const QList<Item> none;
        const auto *list = dynamic_cast<const SectionItemList<Item> *>(m_items.get());
        return list ? list->items : none;
    }
    // Copies the listed fields of each entry of the source section.
    void setItemsFromChild(BlockFields fields = BlockField::All);
    // A new view model with this code (unless empty) and source.
    template <class ViewModel>
    static ViewModel *create(const QString &code, SectionSource source, QObject *parent)
    {
        auto *vm = new ViewModel(parent);
        if (!code.isEmpty())
            vm->setSectionCode(code);
        vm->source = std::move(source);
        return vm;
    }
    // Header from the source section: title, more text and more target.
    void takeHeaderFromChild();

    // The item jump: the video page for programmes and knowledge items,
    // otherwise the item's address or id through the bridge.
    Q_INVOKABLE void itemClicked(int index) const;
    // The header's "more" link: the page jump, or the filter page.
    Q_INVOKABLE void moreClicked() const;

protected:
    // Changes item `index` in place; false when there is no such item of this type.
    template <class Item, class Change>
    bool changeItem(int index, Change change)
    {
        auto *list = dynamic_cast<SectionItemList<Item> *>(m_items.get());
        if (!list || !list->contains(index))
            return false;
        change(list->items[index]);
        m_itemModel->rowChanged(index);
        return true;
    }

private:
    QString m_sectionCode;
    std::unique_ptr<SectionItems> m_items = std::make_unique<SectionItemList<QUROGlobalSectionBaseItem>>();
    SectionItemModel *m_itemModel = new SectionItemModel(this, this);
};
