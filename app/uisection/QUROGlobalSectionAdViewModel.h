#pragma once

#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <QVariantMap>

#include <memory>
#include <optional>

struct Child;

using QUROGlobalSectionAdItem = QUROGlobalSectionBaseItem;

// One advertisement picture whose click opens an in-app route when its
// target names one, else the item jump.
class QUROGlobalSectionAdViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the section factories")

public:
    struct RouteTarget
    {
        QString name;
        QVariantMap arguments;
    };

    explicit QUROGlobalSectionAdViewModel(QObject *parent = nullptr);

    static QUROGlobalSectionAdViewModel *withChild(const QString &code, const std::shared_ptr<const Child> &child,
                                                   QObject *parent = nullptr);

    // detailId, or jumpUrl when detailId is empty.
    static QString clickTarget(const QUROGlobalSectionBaseItem &item);
    // The in-app route of a target: its URI path without the leading "/" and
    // without "fl/", when the route table holds it; web addresses have none.
    static std::optional<RouteTarget> routeFor(const QString &target);

    // Click on the first item.
    Q_INVOKABLE void adClicked() const;
};
