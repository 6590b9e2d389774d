/*
 * Loads one page by its block key and turns it into rows for the section model. Loading starts
 * from the constructor with a key or from componentComplete, and a retry goes straight to request.
 * A reply is copied, its sections are adjusted, and buildSections then creates the templates and
 * arranges them, with advertisements paired where the layout says so. The adjusted page stays in
 * m_body, which also marks the page as loaded.
 */
#include "home/HomeViewModel.h"

#include "core/Async.h"
#include "core/Config.h"
#include "core/Logging.h"
#include "home/HomeMoreLabels.h"
#include "home/HomePrefetch.h"
#include "home/HomeSectionLayout.h"
#include "marks/BenchMarks.h"
#include "uisection/HomeDataModel.h"
#include "uisection/QUROGlobalSectionTemplateFactory.h"
#include "uisection/QUROGlobalSectionViewModelBase.h"

HomeViewModel::HomeViewModel(QObject *parent)
    : QObject(parent)
    , m_sections(new HomeSectionModel(this))
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, &HomeViewModel::request);
}

HomeViewModel::HomeViewModel(const QString &blockIndex, QObject *parent)
    : HomeViewModel(parent)
{
    m_blockIndex = blockIndex;
    load();
}

void HomeViewModel::componentComplete()
{
    load();
}

void HomeViewModel::setBlockIndex(const QString &blockIndex)
{
    if (m_blockIndex == blockIndex)
        return;
    // Starts no request by itself; a key set after loading began is first used by the next
    // request, such as a retry.
    m_blockIndex = blockIndex;
    emit blockIndexChanged();
}

void HomeViewModel::load()
{
    // Lets only the first start through. Retries call request directly and so are not stopped by
    // the flag.
    if (m_started)
        return;
    m_started = true;
    request();
}

void HomeViewModel::request()
{
    async::then(HomePrefetch::page(m_client, m_blockIndex), this,
                [this](const ServiceResult<std::shared_ptr<const HomeDataModel>> &page) {
                    if (!page) {
                        m_loadState->setFailed(QStringLiteral("页面内容"), page.error());
                        return;
                    }
                    applyPage(*page.value());
                });
}

void HomeViewModel::applyPage(const HomeDataModel &page)
{
    benchmarks::markNow("page-reply");
    // Works on a copy because the reply is const and the adjustments write to the page.
    auto adjusted = std::make_shared<HomeDataModel>(page);
    addMoreOperatiomn(*adjusted);
    vipDatasAdjustment(*adjusted);
    // Must come before buildSections, which reads the sections from m_body. The signal waits until
    // the rows are in place too.
    m_body = std::move(adjusted);
    buildSections();
    m_loadState->setLoaded();
    emit bodyChanged();
    benchmarks::markNow("page-shown");
}

void HomeViewModel::addMoreOperatiomn(HomeDataModel &page)
{
    const QString label = HomeMoreLabels::labelForPage(page.blockIndex);
    if (!label.isEmpty())
        setMoreJump(page, label);
}

void HomeViewModel::setMoreJump(HomeDataModel &page, const QString &label)
{
    const QString target = Config::instance().routePrefix() + QStringLiteral("filterpage?label=") + label;
    for (auto &section : page.children) {
        if (section->blockName == QString::fromUtf8(kGuessName))
            continue;
        // Sections are held by shared pointers, so the change goes into a fresh copy whose pointer
        // replaces the old one; other holders of the section see no difference.
        auto changed = std::make_shared<Child>(*section);
        changed->moreLabel = QStringLiteral("查看更多");
        changed->jumpUrl = target;
        section = std::move(changed);
    }
}

int HomeViewModel::_findChildItem(const HomeDataModel &page, const QString &blockIndex)
{
    for (int i = 0; i < page.children.size(); ++i) {
        if (page.children[i]->blockIndex == blockIndex)
            return i;
    }
    return -1;
}

void HomeViewModel::vipDatasAdjustment(HomeDataModel &page)
{
    if (page.blockIndex != QLatin1String(kVipPage))
        return;
    const int userInfo = _findChildItem(page, QStringLiteral("APP_MES_USERINFO"));
    const int recommend = _findChildItem(page, QStringLiteral("APP_MES_RECOMMEND"));
    // Both sections are needed, one as source and one as target; if either is absent the page
    // stays as it is.
    if (userInfo < 0 || recommend < 0)
        return;
    auto changed = std::make_shared<Child>(*page.children[recommend]);
    // The user info also keeps the recommend section alive in buildSections, which drops a section
    // having neither items nor user info.
    changed->mesPageUserInfo = page.children[userInfo]->mesPageUserInfo;
    page.children[recommend] = std::move(changed);
}

void HomeViewModel::buildSections()
{
    qCInfo(lcHome).noquote() << "当前的模块为：" + m_blockIndex;
    // Deleting the old owner deletes the objects parented to it; the factory is handed the new
    // one. On the first build the pointer is null and delete does nothing.
    delete m_sectionOwner;
    m_sectionOwner = new QObject(this);

    QList<SectionTemplate> views;
    QList<bool> isAdvertisement;
    for (const auto &section : m_body->children) {
        const QUROGlobalSectionViewModelBase bare(section->blockIndex, section);
        auto view = QUROGlobalSectionTemplateFactory::sectionTemplateFactory(bare, m_sectionOwner);
        const bool keep = view && (!section->blockItems.isEmpty() || section->mesPageUserInfo);
        if (!keep) {
            // The section is dropped but its view model already exists, so it is freed now instead
            // of lingering under the owner.
            if (view)
                delete view->viewModel;
            continue;
        }
        // Grows in step with views, so the positions in the layout's slots are valid for both
        // lists. Dropped sections take up no position.
        isAdvertisement.append(view->name == QLatin1String(sectiontemplates::kAdvertisement));
        views.append(*view);
    }

    using Slot = HomeSectionLayout::Slot;
    QList<HomeSectionModel::Row> rows;
    for (const Slot &slot : HomeSectionLayout::_layoutAdjustment(isAdvertisement)) {
        HomeSectionModel::Row row;
        switch (slot.kind) {
        case Slot::Kind::Section:
            row = {QStringLiteral("section"), views[slot.first].component, views[slot.first].viewModel, {}, nullptr};
            break;
        // Two views share one row: first 1 and second 2 put views[1] and views[2] side by side.
        case Slot::Kind::AdRow:
            row = {QStringLiteral("adRow"), views[slot.first].component, views[slot.first].viewModel,
                   views[slot.second].component, views[slot.second].viewModel};
            break;
        case Slot::Kind::Empty:
            row.kind = QStringLiteral("empty");
            break;
        }
        rows.append(row);
    }
    m_sections->reset(std::move(rows));
}

#include "moc_HomeViewModel.cpp"
