/*
 * Turns a result page into the cells of the organisation grid and opens the detail page of a
 * clicked cell. The id that buildWithArtModel() writes into a cell is the one openOrganisation()
 * hands on.
 */
#include "art/QUROSectionArtProgrammeViewModel.h"

#include "art/QuroArtSearchModel.h"
#include "shell/Navigation.h"

QUROSectionArtProgrammeViewModel::QUROSectionArtProgrammeViewModel(QObject *parent)
    : QUROGlobalSectionViewModelBase(QString::fromLatin1(kSectionCode), {}, parent)
{
    setItems(QList<QUROSectionArtProgrammeViewModelItem>());
}

QUROSectionArtProgrammeViewModel *
QUROSectionArtProgrammeViewModel::buildWithArtModel(const std::shared_ptr<const QuroArtSearchModel> &model,
                                                    QObject *parent)
{
    auto *vm = new QUROSectionArtProgrammeViewModel(parent);
    // Shares the page with the caller instead of copying it, so body() stays valid as long as the
    // grid lives.
    vm->m_body = model;
    QList<QUROSectionArtProgrammeViewModelItem> items;
    // Without a page the grid is still built, with no cells.
    if (model) {
        for (const auto &org : model->orgList) {
            QUROSectionArtProgrammeViewModelItem item;
            // The numeric id becomes text here: organisation 42 opens the detail page with {"id":
            // "42"}.
            item.itemId = QString::number(org->orgId);
            item.itemTitle = org->orgName;
            item.itemDesc = org->category;
            item.imageUrl = org->orgLogo;
            items.append(item);
        }
    }
    vm->setItems(std::move(items));
    return vm;
}

void QUROSectionArtProgrammeViewModel::openOrganisation(int index) const
{
    const auto &items = organisations();
    if (index < 0 || index >= items.size())
        return;
    Navigation::open(Navigation::current(), QString::fromLatin1(kDetailRoute),
                     {{QStringLiteral("id"), items.at(index).itemId}});
}

#include "moc_QUROSectionArtProgrammeViewModel.cpp"
#include "moc_QUROSectionArtProgrammeTitleItem.cpp"
