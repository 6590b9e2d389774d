#include "home/HomeViewModel.h"

#include "core/Async.h"
#include "core/Config.h"
#include "home/HomeMoreLabels.h"
#include "home/HomeSectionLayout.h"
#include "network/HttpResultUtils.h"
#include "network/QURODioNetWorkRequest.h"
#include "uisection/HomeDataModel.h"
#include "uisection/QUROGlobalSectionTemplateFactory.h"
#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <QDebug>

HomeViewModel::HomeViewModel(QObject *parent)
    : QObject(parent)
{
}

HomeViewModel::HomeViewModel(const QString &blockIndex, QObject *parent)
    : QObject(parent)
    , m_blockIndex(blockIndex)
{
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
    m_blockIndex = blockIndex;
    emit blockIndexChanged();
}

Json HomeViewModel::requestParameters(const QString &blockIndex)
{
    return {{"version", "0"}, {"blockIndex", blockIndex.toStdString()}, {"parentId", "0"}};
}

void HomeViewModel::load()
{
    if (m_started)
        return;
    m_started = true;
    const QString path = QString::fromLatin1(kPagePath);
    async::then(QURODioNetWorkRequest::POST_RequestForResponse(path, requestParameters(m_blockIndex)), this,
                [this, path](const HttpReply &reply) {
                    if (!reply)
                        return;
                    const auto body = HttpResultUtils::getBody(*reply);
                    if (!body) {
                        qWarning().noquote() << "请求：" + path + " 失败：" + body.error().msgInfo.value_or(QString());
                        return;
                    }
                    if (applyBody(body.value()))
                        qInfo().noquote() << "请求：" + path + " 数据成功，数据为："
                                                 + QString::fromStdString(body.value().dump());
                });
}

bool HomeViewModel::applyBody(const Json &body)
{
    const auto parsed = HomeDataModel::fromJson(body);
    if (!parsed) {
        qWarning().noquote() << "页面数据无法解析：" + parsed.error().toString();
        return false;
    }
    auto page = std::make_shared<HomeDataModel>(*parsed.value());
    addMoreOperatiomn(*page);
    vipDatasAdjustment(*page);
    m_body = std::move(page);
    buildSections();
    emit bodyChanged();
    return true;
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
    if (userInfo < 0 || recommend < 0)
        return;
    auto changed = std::make_shared<Child>(*page.children[recommend]);
    changed->mesPageUserInfo = page.children[userInfo]->mesPageUserInfo;
    page.children[recommend] = std::move(changed);
}

void HomeViewModel::buildSections()
{
    qInfo().noquote() << "当前的模块为：" + m_blockIndex;
    delete m_sectionOwner;
    m_sectionOwner = new QObject(this);
    m_sections.clear();

    QList<QUROSectionTemplate> views;
    QList<bool> isAdvertisement;
    for (const auto &section : m_body->children) {
        const QUROGlobalSectionViewModelBase bare(section->blockIndex, section);
        auto view = QUROGlobalSectionTemplateFactory::sectionTemplateFactory(bare, m_sectionOwner);
        const bool keep = view && (!section->blockItems.isEmpty() || section->mesPageUserInfo);
        if (!keep) {
            if (view)
                delete view->viewModel;
            continue;
        }
        isAdvertisement.append(view->name == QLatin1String(sectiontemplates::kAdvertisement));
        views.append(*view);
    }

    using Slot = HomeSectionLayout::Slot;
    for (const Slot &slot : HomeSectionLayout::_layoutAdjustment(isAdvertisement)) {
        QVariantMap entry;
        switch (slot.kind) {
        case Slot::Kind::Section:
            entry = {{QStringLiteral("kind"), QStringLiteral("section")},
                     {QStringLiteral("component"), views[slot.first].component},
                     {QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(views[slot.first].viewModel)}};
            break;
        case Slot::Kind::AdRow:
            entry = {{QStringLiteral("kind"), QStringLiteral("adRow")},
                     {QStringLiteral("component"), views[slot.first].component},
                     {QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(views[slot.first].viewModel)},
                     {QStringLiteral("component2"), views[slot.second].component},
                     {QStringLiteral("viewModel2"), QVariant::fromValue<QObject *>(views[slot.second].viewModel)}};
            break;
        case Slot::Kind::Empty:
            entry = {{QStringLiteral("kind"), QStringLiteral("empty")}};
            break;
        }
        m_sections.append(entry);
    }
}
