/*
 * Builds the view model for an advertisement picture and decides where a click on it leads.
 * withChild fills the items from the section; adClicked then takes item 0, picks its target with
 * clickTarget and asks routeFor for an in-app route. If there is no such route, or opening it
 * reports failure, the click falls back to the general item jump.
 */
#include "uisection/QUROGlobalSectionAdViewModel.h"

#include "core/Logging.h"
#include "shell/QURORoutes.h"
#include "uisection/Child.h"
#include "uisection/SectionJumps.h"
#include "uisection/SectionRouteJump.h"

#include <QUrl>

QUROGlobalSectionAdViewModel::QUROGlobalSectionAdViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROGlobalSectionAdViewModel *QUROGlobalSectionAdViewModel::withChild(const QString &code,
                                                                      const std::shared_ptr<const Child> &child,
                                                                      QObject *parent)
{
    auto *vm = create<QUROGlobalSectionAdViewModel>(code, child, parent);
    // Desc is the one flag left out, so itemDesc stays empty.
    vm->setItemsFromChild(BlockField::Title | BlockField::Image | BlockField::Jump | BlockField::Detail
                          | BlockField::Skip);
    return vm;
}

QString QUROGlobalSectionAdViewModel::clickTarget(const QUROGlobalSectionBaseItem &item)
{
    return item.detailId.isEmpty() ? item.jumpUrl : item.detailId;
}

std::optional<QUROGlobalSectionAdViewModel::RouteTarget> QUROGlobalSectionAdViewModel::routeFor(const QString &target)
{
    if (target.isEmpty() || target.startsWith(QLatin1String("http")))
        return std::nullopt;
    // A plain id also parses as a valid relative URL, so the validity check alone does not turn it
    // away; the route table lookup below decides.
    const QUrl uri(target);
    if (!uri.isValid())
        return std::nullopt;
    QString name = uri.path().mid(1);
    name.remove(QLatin1String("fl/"));
    if (!QURORoutes::instance().isSupportVantrelRouteJump(name))
        return std::nullopt;
    return RouteTarget{name, SectionRouteJump::queryArguments(uri)};
}

void QUROGlobalSectionAdViewModel::adClicked() const
{
    const auto *item = itemAt(0);
    if (!item)
        return;
    const QString target = clickTarget(*item);
    qCInfo(lcSection).noquote() << "detailId：" + target;
    // The arguments come from the query of the same target, and a false result from openKnownRoute
    // continues to the item jump.
    if (const auto route = routeFor(target); route && SectionRouteJump::openKnownRoute(route->name, route->arguments))
        return;
    SectionJumps::itemJump(*item);
}

#include "moc_QUROGlobalSectionAdViewModel.cpp"
