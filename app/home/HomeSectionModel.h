#pragma once

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The rows of a home page: one section, two advertisements side by side, or
// an empty slot.
class HomeSectionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by HomeViewModel")

public:
    struct Row
    {
        QString kind; // "section", "adRow" or "empty"
        QUrl component;
        QObject *viewModel = nullptr;
        QUrl component2;
        QObject *viewModel2 = nullptr;
    };

    enum Role {
        KindRole = Qt::UserRole + 1,
        ComponentRole,
        SectionViewModelRole,
        Component2Role,
        SectionViewModel2Role,
    };

    explicit HomeSectionModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Row> &rows() const { return m_rows; }
    void reset(QList<Row> rows);

private:
    QList<Row> m_rows;
};
