#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"
#include "uisection/SectionSource.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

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
    Q_PROPERTY(QVariantList items READ itemList CONSTANT)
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

    virtual int itemCount() const { return int(m_items.size()); }
    virtual const QUROGlobalSectionBaseItem *itemAt(int index) const;
    virtual QVariantList itemList() const;

    // Base items, one per entry of the source section.
    void setItems(QList<QUROGlobalSectionBaseItem> items) { m_items = std::move(items); }
    // Header from the source section: title, more text and more target.
    void takeHeaderFromChild();

    // The item jump: the video page for programmes and knowledge items,
    // otherwise the item's address or id through the bridge.
    Q_INVOKABLE void itemClicked(int index) const;
    // The header's "more" link: the page jump, or the filter page.
    Q_INVOKABLE void moreClicked() const;

private:
    QString m_sectionCode;
    QList<QUROGlobalSectionBaseItem> m_items;
};
