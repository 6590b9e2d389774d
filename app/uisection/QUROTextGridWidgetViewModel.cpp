/*
 * Builds the text grid from a section and opens the knowledge page for a chosen cell, passing a
 * block index cut out of the item's detailId and a prefixed title.
 */
#include "uisection/QUROTextGridWidgetViewModel.h"

#include "shell/Navigation.h"
#include "uisection/Child.h"

QUROTextGridWidgetViewModel::QUROTextGridWidgetViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(parent)
{
}

QUROTextGridWidgetViewModel *QUROTextGridWidgetViewModel::withChild(const QString &code,
                                                                    const std::shared_ptr<const Child> &child,
                                                                    QObject *parent)
{
    auto *vm = create<QUROTextGridWidgetViewModel>(code, child, parent);
    // A section without items keeps its title unset as well.
    if (!child || child->blockItems.isEmpty())
        return vm;
    vm->sectionTitle = child->blockName;
    vm->setItemsFromChild(BlockField::Title | BlockField::Image | BlockField::Detail | BlockField::Skip);
    return vm;
}

QString QUROTextGridWidgetViewModel::blockIndexOf(const QString &detailId)
{
    // Takes the text after the last marker: "a?blockIndex=3" gives "3". Without the marker the
    // whole id is returned, and an empty id gives an empty string, since split() still yields one
    // part.
    return detailId.split(QStringLiteral("blockIndex=")).last();
}

QVariantMap QUROTextGridWidgetViewModel::knowledgeArguments(int index) const
{
    const auto *item = itemAt(index);
    if (!item)
        return {};
    return {{QStringLiteral("blockIndex"), blockIndexOf(item->detailId)},
            {QStringLiteral("title"), QStringLiteral("知识频道.") + item->itemTitle}};
}

void QUROTextGridWidgetViewModel::openKnowledgePage(int index) const
{
    // Without this check an invalid index would open the page with empty arguments.
    if (!itemAt(index))
        return;
    Navigation::open(Navigation::current(), QString::fromLatin1(kKnowledgeRoute), knowledgeArguments(index));
}

#include "moc_QUROTextGridWidgetViewModel.cpp"
