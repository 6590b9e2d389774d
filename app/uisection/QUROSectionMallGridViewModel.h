#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <memory>

struct Child;

using SectionMallGridViewItem = QUROGlobalSectionBaseItem;

// Product pictures in a grid; the cells do not react to clicks.
class QUROSectionMallGridViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")

public:
    explicit QUROSectionMallGridViewModel(QObject *parent = nullptr);

    static QUROSectionMallGridViewModel *withChild(const QString &code, const std::shared_ptr<const Child> &child,
                                                   QObject *parent = nullptr);
};
