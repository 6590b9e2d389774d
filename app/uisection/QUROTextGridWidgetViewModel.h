#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <memory>

struct Child;

using QUROTextGridWidgetItem = QUROGlobalSectionBaseItem;

// A strip of picture buttons, each opening a knowledge sub-page.
class QUROTextGridWidgetViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")

public:
    static constexpr const char *kKnowledgeRoute = "kQUROHomeKnowledgePage";

    explicit QUROTextGridWidgetViewModel(QObject *parent = nullptr);

    static QUROTextGridWidgetViewModel *withChild(const QString &code, const std::shared_ptr<const Child> &child,
                                                  QObject *parent = nullptr);

    // The text after the last "blockIndex=", or the whole id without one.
    static QString blockIndexOf(const QString &detailId);
    // Route arguments of item `index`: {blockIndex, title}.
    QVariantMap knowledgeArguments(int index) const;
    Q_INVOKABLE void openKnowledgePage(int index) const;
};
