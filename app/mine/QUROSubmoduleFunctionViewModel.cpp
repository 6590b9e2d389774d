/*
 * Builds a grid whose title, more link and column count are fixed at construction, while its cells
 * can be replaced as a whole through setItems.
 */
#include "mine/QUROSubmoduleFunctionViewModel.h"

QUROSubmoduleFunctionViewModel::QUROSubmoduleFunctionViewModel(int columns, QString title, QString moreLabel,
                                                               QString moreRoute, QObject *parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_moreLabel(std::move(moreLabel))
    , m_moreRoute(std::move(moreRoute))
    , m_columns(columns)
{
}

void QUROSubmoduleFunctionViewModel::setItems(QList<QUROSubmoduleFunctionItem> items)
{
    m_model.setRecords(std::move(items));
}

#include "moc_QUROSubmoduleFunctionViewModel.cpp"
