#include "video/VideoDetailVM.h"

#include "core/Async.h"
#include "core/Config.h"
#include "core/Logging.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "shell/VipBuyFlow.h"
#include "video/EducationViewProxy.h"
#include "video/NormalViewProxy.h"
#include "video/VideoInfoUtils.h"
#include "video/ZurmaVideoDesktopInfo.h"

namespace {

const QString kSignIn = QStringLiteral("mine/tologin");

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

QVariantMap badge(const std::optional<QString> &videoType)
{
    return {{QStringLiteral("label"), VideoInfoUtils::getLabel(text(videoType))},
            {QStringLiteral("labelColors"), VideoInfoUtils::getLabelBgColor(text(videoType))}};
}

} // namespace

VideoDetailVM::VideoDetailVM(QObject *parent)
    : QObject(parent)
    , m_notifier(new VideoDetailNotifier(this))
    , m_desktopInfo(new ZurmaVideoDesktopInfo(this))
    , m_clarityItems(new ClarityListModel(this))
    , m_episodes(new RowListModel({"id", "number", "title", "cover", "tag", "playing", "label", "labelColors"}, this))
    , m_surroundingVideos(new RowListModel({"id", "title", "cover", "descript", "label", "labelColors"}, this))
    , m_historyShows(new RowListModel({"itemId", "title", "cover"}, this))
    , m_rightItems(new RowListModel({"itemType", "title", "cover", "subtitle", "bottom", "playing"}, this))
    , m_loadState(new LoadState(this))
    , m_payment(new CoinPayment(this))
    , m_detailValues(this, {"hasVideo", "title", "introduction", "isCollection", "videoType", "videoHeat",
                            "playingSummary", "alyId", "vipVideoFreeTime", "needToPay", "audioCover", "playingIndex"})
{
    connect(m_payment, &CoinPayment::routeRequested, this, &VideoDetailVM::jump);
    // A bought lesson needs no payment any more.
    connect(m_payment, &CoinPayment::succeeded, this, &VideoDetailVM::detailChanged);
    connect(m_loadState, &LoadState::retryRequested, this, [this] { loadVideoInfo(m_loadingId); });
    connect(m_notifier, &VideoDetailNotifier::playAddressFailed, this, [this](const NetworkException &error) {
        m_loadState->setFailed(QStringLiteral("播放地址"), error);
    });
    connect(m_notifier, &VideoDetailNotifier::videoInfoChanged, this, &VideoDetailVM::detailChanged);
    connect(m_notifier, &VideoDetailNotifier::selectedWorksChanged, this, &VideoDetailVM::detailChanged);
    connect(m_notifier, &VideoDetailNotifier::isCollectedChanged, this, &VideoDetailVM::detailChanged);
    connect(m_notifier, &VideoDetailNotifier::playInfoChanged, this, [this] {
        ++m_playSerial;
        emit playInfoChanged();
    });
    connect(m_notifier, &VideoDetailNotifier::clarityItemsChanged, this, [this] {
        m_clarityItems->assign(m_notifier->clarityItems());
        emit clarityItemsChanged();
    });
    connect(m_notifier, &VideoDetailNotifier::surroundingVideosChanged, this, [this] {
        m_surroundingVideos->setRows(surroundingRows());
        emit listsChanged();
    });
    connect(m_notifier, &VideoDetailNotifier::historyShowsChanged, this, [this] {
        m_historyShows->setRows(historyRows());
        emit listsChanged();
    });
    connect(m_notifier, &VideoDetailNotifier::rightItemsChanged, this, [this] {
        m_rightItems->setRows(rightRows());
        emit rightItemsChanged();
    });
    // The playing marks follow the detail; unchanged rows stay as they are.
    connect(this, &VideoDetailVM::detailChanged, this, [this] {
        m_episodes->setRows(episodeRows());
        m_rightItems->setRows(rightRows());
        m_detailValues.publish();
    });
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this, [this] {
        userStateChange();
        emit sessionChanged();
    });
    // The page takes the desktop full-screen key and ignores what arrives on it.
    QUROVantrelMessageCenter::shareInstance()->registerMessage(QString::fromLatin1(messages::kDesktopFullscreen),
                                                               [](const QVariantMap &) {});
    updateRepository(false);
}

VideoDetailVM::~VideoDetailVM()
{
    emit closing();
    QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(messages::kDesktopFullscreen));
}

void VideoDetailVM::open(const QVariantMap &arguments)
{
    const QString itemId = arguments.value(QStringLiteral("itemId")).toString();
    const bool education = !itemId.isEmpty();
    updateRepository(education);
    const QString id = education ? itemId : arguments.value(QStringLiteral("videoId")).toString();
    if (id.isEmpty()) {
        qCWarning(lcVideo) << "no id to open";
        return;
    }
    loadVideoInfo(id);
}

void VideoDetailVM::updateRepository(bool isEducation)
{
    m_isEducation = isEducation;
    // A replaced proxy stays with the store: its late answers still land there.
    if (isEducation)
        m_proxy = new EducationViewProxy(m_notifier);
    else
        m_proxy = new NormalViewProxy(m_notifier);
    m_payment->setProxy(m_proxy);
    emit proxyChanged();
    emit detailChanged();
}

void VideoDetailVM::loadVideoInfo(const QString &id)
{
    if (!m_proxy || id.isEmpty())
        return;
    m_loadingId = id;
    m_loadState->setLoading();
    async::then(m_proxy->loadVideoInfo(id), this, [this](const VideoInfoPtr &) {
        // Another episode that failed leaves the one shown.
        if (!hasVideo())
            m_loadState->setFailed(QStringLiteral("节目详情加载失败，请检查网络后重新加载"));
        else if (m_loadState->status() == LoadState::Loading)
            m_loadState->setLoaded();
    });
}

void VideoDetailVM::onVideoPlayComplete(const QString &alyId)
{
    m_proxy->onVideoPlayComplete(alyId);
}

void VideoDetailVM::addVideoProgressRecord(double positionMs, double durationMs, const QString &alyId)
{
    if (!signedIn())
        return;
    m_proxy->addVideoProgressRecord(PlayerValue{positionMs, durationMs},
                                    alyId.isEmpty() ? std::nullopt : std::optional(alyId));
}

double VideoDetailVM::startPositionMs(const QString &alyId) const
{
    return !alyId.isEmpty() && alyId == m_startAlyId ? m_startMs : 0;
}

void VideoDetailVM::setStartPosition(const QString &alyId, double positionMs)
{
    m_startAlyId = positionMs > 0 ? alyId : QString();
    m_startMs = positionMs > 0 ? positionMs : 0;
}

int VideoDetailVM::getPlayVideoIndex(const QString &alyId) const
{
    return m_proxy->getPlayVideoIndex(alyId.isEmpty() ? std::nullopt : std::optional(alyId));
}

void VideoDetailVM::userStateChange()
{
    m_proxy->userStateChange();
}

void VideoDetailVM::toggleCollection()
{
    if (m_proxy && m_proxy->hasDetail())
        m_proxy->toggleCollection();
}

bool VideoDetailVM::hasVideo() const
{
    return m_notifier->videoInfo()->id.has_value();
}

QString VideoDetailVM::episodeId() const
{
    return text(m_notifier->videoInfo()->id);
}

QString VideoDetailVM::title() const
{
    return m_proxy ? m_proxy->title() : QString();
}

QString VideoDetailVM::introduction() const
{
    return m_proxy ? m_proxy->introduction() : QString();
}

bool VideoDetailVM::isCollection() const
{
    return m_proxy && m_proxy->isCollected();
}

QString VideoDetailVM::videoType() const
{
    return m_proxy ? m_proxy->videoType() : QString();
}

std::optional<QString> VideoDetailVM::alyId() const
{
    return m_proxy ? m_proxy->alyId() : std::nullopt;
}

bool VideoDetailVM::isPlaying(const QString &id) const
{
    const auto current = alyId();
    return current && *current == id;
}

QString VideoDetailVM::videoHeat() const
{
    return VideoViewProxy::formatPlayNum(m_proxy ? m_proxy->playCount() : 0);
}

QString VideoDetailVM::getPlayingSummary() const
{
    const auto count = m_notifier->selectedWorks().size();
    return count == 0 ? QString() : QStringLiteral("更新到第%1集").arg(count);
}

bool VideoDetailVM::needToPay() const
{
    return m_proxy && m_proxy->needToPay();
}

std::optional<qint64> VideoDetailVM::vipVideoFreeTime() const
{
    return m_proxy ? m_proxy->vipVideoFreeTime() : std::nullopt;
}

std::optional<QString> VideoDetailVM::getAudioCover() const
{
    return m_proxy ? m_proxy->audioCover() : std::nullopt;
}

QList<QVariantMap> VideoDetailVM::episodeRows() const
{
    QList<QVariantMap> list;
    const VideoInfoList &works = m_notifier->selectedWorks();
    for (int i = 0; i < works.size(); ++i) {
        const VideoInfo &work = *works[i];
        const QString type = text(work.videoType);
        QVariantMap entry = badge(work.videoType);
        entry.insert({{QStringLiteral("id"), text(work.id)},
                      {QStringLiteral("number"), i + 1},
                      {QStringLiteral("title"), text(work.title)},
                      {QStringLiteral("cover"), text(work.alyUrl)},
                      {QStringLiteral("tag"), VideoInfoUtils::isVipVideo(type)   ? QStringLiteral("VIP")
                                              : VideoInfoUtils::isPayVideo(type) ? QStringLiteral("付费")
                                                                                 : QString()},
                      {QStringLiteral("playing"), work.alyId && isPlaying(*work.alyId)}});
        list.append(entry);
    }
    return list;
}

QString VideoDetailVM::playUrl() const
{
    return text(m_notifier->playInfo().url);
}

bool VideoDetailVM::canPlay() const
{
    return m_notifier->playInfo().canPlay();
}

bool VideoDetailVM::playAllowed() const
{
    return m_notifier->playInfo().allowed;
}

QList<QVariantMap> VideoDetailVM::surroundingRows() const
{
    QList<QVariantMap> list;
    for (const VideoInfoPtr &video : m_notifier->surroundingVideos()) {
        QVariantMap entry = badge(video->videoType);
        entry.insert({{QStringLiteral("id"), text(video->id)},
                      {QStringLiteral("title"), text(video->title)},
                      {QStringLiteral("cover"), text(video->alyUrl)},
                      {QStringLiteral("descript"), text(video->descript)}});
        list.append(entry);
    }
    return list;
}

QList<QVariantMap> VideoDetailVM::historyRows() const
{
    QList<QVariantMap> list;
    for (const ItemRecommendPtr &show : m_notifier->historyShows())
        list.append(QVariantMap{{QStringLiteral("itemId"), text(show->itemId)},
                                {QStringLiteral("title"), text(show->title)},
                                {QStringLiteral("cover"), text(show->coverUrl)}});
    return list;
}

QList<QVariantMap> VideoDetailVM::rightRows() const
{
    QList<QVariantMap> list;
    for (const auto &item : m_notifier->rightItems()) {
        QVariantMap entry = std::visit(ItemCases{
            [](const ItemSummary *summary) { return QVariantMap{{QStringLiteral("title"), summary->title}}; },
            [](const ItemOpenVip *) { return QVariantMap(); },
            [this](const VideoInfo *video) {
                const bool playing = video->alyId && isPlaying(*video->alyId);
                return QVariantMap{{QStringLiteral("title"), text(video->title)},
                                   {QStringLiteral("cover"), text(video->alyUrl)},
                                   {QStringLiteral("subtitle"), text(video->descript)},
                                   {QStringLiteral("bottom"), playing ? QStringLiteral("正在播放") : VideoInfoUtils::secondsToFormat(video->duration)},
                                   {QStringLiteral("playing"), playing}};
            },
            [this](const ItemRecommend *recommend) {
                return QVariantMap{{QStringLiteral("title"), text(recommend->title)},
                                   {QStringLiteral("cover"), text(recommend->coverUrl)},
                                   {QStringLiteral("subtitle"), m_isEducation ? text(recommend->subTitle) : QString()},
                                   {QStringLiteral("bottom"), m_isEducation ? VideoInfoUtils::secondsToFormat(recommend->duration)
                                                                            : text(recommend->topicTitle)},
                                   {QStringLiteral("playing"), false}};
            }}, item->kind());
        entry.insert(QStringLiteral("itemType"), item->getItemType());
        list.append(entry);
    }
    return list;
}

bool VideoDetailVM::signedIn() const
{
    return QUROUserInfoViewModel::shareInstance()->signedIn();
}

void VideoDetailVM::jump(const QString &routePath)
{
    QUROMethodChannel::instance()->excuteJumpWithRoutePath(Config::instance().routePrefix() + routePath);
}

void VideoDetailVM::tapFavourite()
{
    if (signedIn())
        toggleCollection();
    else
        jump(kSignIn);
}

void VideoDetailVM::openVip()
{
    if (signedIn())
        VipBuyFlow::instance()->openVip();
    else
        jump(kSignIn);
}

void VideoDetailVM::tapRightItem(int index)
{
    const RightItemList &items = m_notifier->rightItems();
    if (index < 0 || index >= items.size())
        return;
    // Held here: a new detail may replace the list.
    const auto item = items[index];
    std::visit(ItemCases{
        [](const ItemSummary *) {},
        [this](const ItemOpenVip *) { openVip(); },
        [this](const VideoInfo *video) { loadVideoInfo(text(video->id)); },
        [this](const ItemRecommend *recommend) {
            if (m_isEducation && recommend->type == 0)
                updateRepository(false);
            loadVideoInfo(text(recommend->itemId));
        }}, item->kind());
}

#include "moc_VideoDetailVM.cpp"
