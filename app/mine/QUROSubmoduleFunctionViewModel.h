/*
 * Holds one grid for QML: constant heading data beside a list model of the cells. C++ code fills
 * it with setItems and reads the records back with items, whereas QML gets the model.
 */
#pragma once

#include "mine/QUROSubmoduleFunctionItem.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One titled grid of the personal centre.
class QUROSubmoduleFunctionViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by QUROMineIpadViewModel")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString moreLabel READ moreLabel CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(RecordListBase *items READ itemModel CONSTANT)

public:
    QUROSubmoduleFunctionViewModel(int columns, QString title = {}, QString moreLabel = {}, QString moreRoute = {},
                                   QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString moreLabel() const { return m_moreLabel; }
    // Not a Q_PROPERTY, so QML cannot read it.
    QString moreRoute() const { return m_moreRoute; }
    int columns() const { return m_columns; }
    // Points at a member, so it is valid as long as this object lives and the property can be
    // CONSTANT.
    RecordListModel<QUROSubmoduleFunctionItem> *itemModel() { return &m_model; }

    const QList<QUROSubmoduleFunctionItem> &items() const { return m_model.records(); }
    void setItems(QList<QUROSubmoduleFunctionItem> items);

private:
    QString m_title;
    QString m_moreLabel;
    QString m_moreRoute;
    int m_columns;
    RecordListModel<QUROSubmoduleFunctionItem> m_model;
};
