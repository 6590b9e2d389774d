#include "mine/QUROSubmoduleFunctionViewModel.h"

QUROSubmoduleFunctionViewModel::QUROSubmoduleFunctionViewModel(int columns, QString title, QString moreLabel,
                                                               QString moreRoute, QObject *parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_moreLabel(std::move(moreLabel))
    , m_moreRoute(std::move(moreRoute))
    , m_columns(columns)
    , m_model({"label", "icon", "route", "page", "count"})
{
}

void QUROSubmoduleFunctionViewModel::setItems(QList<QUROSubmoduleFunctionItem> items)
{
    m_items = std::move(items);
    QList<QVariantMap> rows;
    for (const auto &item : m_items)
        rows << item.toRow();
    m_model.setRows(std::move(rows));
}

#include "moc_QUROSubmoduleFunctionViewModel.cpp"
