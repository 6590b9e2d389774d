/*
 * Shows mall categories as a grid of icons and opens a web search page for the one clicked. The
 * caller supplies finished items, and the click reads the category id from detailId to build the
 * address.
 */
#include "uisection/QUROGlobalSectionMallActivityAreaViewModel.h"

#include "core/Config.h"
#include "uisection/SectionJumps.h"

#include <QUrl>

QUROGlobalSectionMallActivityAreaViewModel::QUROGlobalSectionMallActivityAreaViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(QString::fromLatin1(kSectionCode), {}, parent)
{
}

QUROGlobalSectionMallActivityAreaViewModel *
QUROGlobalSectionMallActivityAreaViewModel::withMallHomeItems(QList<QUROGlobalSectionMallActivityAreaItem> entries,
                                                              QObject *parent)
{
    auto *vm = create<QUROGlobalSectionMallActivityAreaViewModel>({}, {}, parent);
    vm->setItems(std::move(entries));
    // columns is a CONSTANT property without a change signal, so it is set here, before the object
    // reaches the screen.
    vm->m_columns = 4;
    return vm;
}

QString QUROGlobalSectionMallActivityAreaViewModel::categoryAddress(const QString &categoryId)
{
    // Percent-encoding keeps the id inside its parameter: "a&b" becomes "a%26b".
    return Config::instance().mallWebBaseUrl + QStringLiteral("pages/goods/searchPage/goods?smallCategory=")
           + QString::fromLatin1(QUrl::toPercentEncoding(categoryId)) + QStringLiteral("&hideNav=1&hideShare=1");
}

void QUROGlobalSectionMallActivityAreaViewModel::categoryClicked(int index) const
{
    if (const auto *item = itemAt(index))
        SectionJumps::openWebPage(categoryAddress(item->detailId));
}

#include "moc_QUROGlobalSectionMallActivityAreaViewModel.cpp"
