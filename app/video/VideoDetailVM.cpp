/*
 * Connects one detail page to its store and to the proxy that does the loading. Calls from the
 * page go to m_proxy; results reach m_notifier, whose signals make the view model rebuild its list
 * rows and publish changed values. Getters read the store or ask the proxy at each call.
 * updateRepository() picks the proxy and has to run before loadVideoInfo(), as open() does,
 * because a load goes to whichever proxy is current.
 */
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

// To the page, absent and empty text are the same: both come out as an empty string.
QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

// The badge of a video type: its text and background colours.
template <class Record>
void setBadge(Record &record, const std::optional<QString> &videoType)
{
    record.label = VideoInfoUtils::getLabel(text(videoType));
    record.labelColors = VideoInfoUtils::getLabelBgColor(text(videoType));
}

} // namespace

VideoDetailVM::VideoDetailVM(QObject *parent)
    : QObject(parent)
    , m_notifier(new VideoDetailNotifier(this))
    , m_desktopInfo(new ZurmaVideoDesktopInfo(this))
    , m_clarityItems(new ClarityListModel(this))
    , m_episodes(new RecordListModel<EpisodeRecord>(this))
    , m_surroundingVideos(new RecordListModel<SurroundingVideoRecord>(this))
    , m_historyShows(new RecordListModel<HistoryShowRecord>(this))
    , m_rightItems(new RecordListModel<RightItemRecord>(this))
    , m_loadState(new LoadState(this))
    , m_payment(new CoinPayment(this))
    , m_detailValues(this, {"hasVideo", "title", "introduction", "isCollection", "videoType", "videoHeat",
                            "playingSummary", "alyId", "vipVideoFreeTime", "needToPay", "audioCover", "playingIndex",
                            "programmeId", "coverUrl", "episodeId"})
{
    connect(m_payment, &CoinPayment::routeRequested, this, &VideoDetailVM::jump);
    // A bought lesson needs no payment any more.
    connect(m_payment, &CoinPayment::succeeded, this, &VideoDetailVM::detailChanged);
    // m_loadingId is read when the retry comes, not when this is connected, so the latest id asked
    // for is loaded.
    connect(m_loadState, &LoadState::retryRequested, this, [this] { loadVideoInfo(m_loadingId); });
    connect(m_notifier, &VideoDetailNotifier::playAddressFailed, this, [this](const NetworkException &error) {
        m_loadState->setFailed(QStringLiteral("播放地址"), error);
    });
    connect(m_notifier, &VideoDetailNotifier::videoInfoChanged, this, &VideoDetailVM::detailChanged);
    connect(m_notifier, &VideoDetailNotifier::selectedWorksChanged, this, &VideoDetailVM::detailChanged);
    connect(m_notifier, &VideoDetailNotifier::isCollectedChanged, this, &VideoDetailVM::detailChanged);
    connect(m_notifier, &VideoDetailNotifier::playInfoChanged, this, [this] {
        // Counted before the signal goes out, so a listener reading playSerial sees the new
        // number. Two answers with the same address give 1, then 2, and the second still counts as
        // a stream to open.
        ++m_playSerial;
        emit playInfoChanged();
    });
    connect(m_notifier, &VideoDetailNotifier::clarityItemsChanged, this, [this] {
        m_clarityItems->assign(m_notifier->clarityItems());
        emit clarityItemsChanged();
    });
    connect(m_notifier, &VideoDetailNotifier::surroundingVideosChanged, this, [this] {
        m_surroundingVideos->setRecords(surroundingRows());
        emit listsChanged();
    });
    connect(m_notifier, &VideoDetailNotifier::historyShowsChanged, this, [this] {
        m_historyShows->setRecords(historyRows());
        emit listsChanged();
    });
    connect(m_notifier, &VideoDetailNotifier::rightItemsChanged, this, [this] {
        m_rightItems->setRecords(rightRows());
        emit rightItemsChanged();
    });
    // The playing marks follow the detail; unchanged rows stay as they are.
    connect(this, &VideoDetailVM::detailChanged, this, [this] {
        // Rows go first: by the time publish() runs and a property such as playingIndex may
        // signal, the lists already carry the new playing marks.
        m_episodes->setRecords(episodeRows());
        m_rightItems->setRecords(rightRows());
        m_detailValues.publish();
    });
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this, [this] {
        // The proxy reacts to the new session before the page is told to read signedIn again.
        userStateChange();
        emit sessionChanged();
    });
    // The page takes the desktop full-screen key and ignores what arrives on it.
    QUROVantrelMessageCenter::shareInstance()->registerMessage(QString::fromLatin1(messages::kDesktopFullscreen),
                                                               [](const QVariantMap &) {});
    // Gives the page a normal proxy from the start; onVideoPlayComplete(), userStateChange() and
    // getPlayVideoIndex() use m_proxy without a null check. It comes after the connections, so
    // this first detailChanged already fills the lists and publishes the values.
    updateRepository(false);
}

VideoDetailVM::~VideoDetailVM()
{
    emit closing();
    // Takes back the registration made in the constructor, under the same key.
    QUROVantrelMessageCenter::shareInstance()->removeMessage(QString::fromLatin1(messages::kDesktopFullscreen));
}

void VideoDetailVM::open(const QVariantMap &arguments)
{
    const QString itemId = arguments.value(QStringLiteral("itemId")).toString();
    // A non-empty itemId wins: with itemId "7" and videoId "9", lesson 7 opens and videoId is not
    // read. Without an itemId the normal proxy is chosen and videoId gives the id.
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
    // Set before the signals below, because detailChanged rebuilds the right-hand rows and
    // rightRows() reads this flag.
    m_isEducation = isEducation;
    // A replaced proxy stays with the store: its late answers still land there.
    if (isEducation)
        m_proxy = new EducationViewProxy(m_notifier);
    else
        m_proxy = new NormalViewProxy(m_notifier);
    // The payment has to work on the same proxy as the page, so it gets the new one before
    // proxyChanged is sent.
    m_payment->setProxy(m_proxy);
    emit proxyChanged();
    // Title, heat and needToPay are asked of the proxy, so a new proxy can change them although
    // the store is the same.
    emit detailChanged();
}

void VideoDetailVM::loadVideoInfo(const QString &id)
{
    if (!m_proxy || id.isEmpty())
        return;
    // Kept for the retry. A call with an empty id has returned above and leaves the earlier id in
    // place.
    m_loadingId = id;
    m_loadState->setLoading();
    // The outcome is judged by the store, not by the answer passed in. With a detail shown, a
    // state that is no longer Loading is left alone, so a play address that failed during the load
    // stays reported.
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
    // An empty alyId is handed on as nullopt; both times stay in milliseconds.
    m_proxy->addVideoProgressRecord(PlayerValue{positionMs, durationMs},
                                    alyId.isEmpty() ? std::nullopt : std::optional(alyId));
}

double VideoDetailVM::startPositionMs(const QString &alyId) const
{
    // Reading does not clear the position: the same episode gets it again until setStartPosition()
    // replaces it.
    return !alyId.isEmpty() && alyId == m_startAlyId ? m_startMs : 0;
}

void VideoDetailVM::setStartPosition(const QString &alyId, double positionMs)
{
    // One position is kept at a time. After ("a", 5000), episode "a" starts at 5000 and "b" at 0.
    // A zero or negative position clears it, even if alyId names another episode.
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
    // Before the first detail the store holds an empty VideoInfo, whose id is absent, so this is
    // false.
    return m_notifier->videoInfo()->id.has_value();
}

QString VideoDetailVM::episodeId() const
{
    return text(m_notifier->videoInfo()->id);
}

QString VideoDetailVM::programmeId() const
{
    const VideoInfoPtr &info = m_notifier->videoInfo();
    if (!info)
        return {};
    // An empty bundleId counts as missing: bundleId "" with id "42" gives "42".
    return text(info->bundleId).isEmpty() ? text(info->id) : text(info->bundleId);
}

QString VideoDetailVM::coverUrl() const
{
    const VideoInfoPtr &info = m_notifier->videoInfo();
    // alyUrl serves as the cover, here and in the rows below; the address to play comes from
    // playInfo() instead.
    return info ? text(info->alyUrl) : QString();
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
    // With no current alyId nothing is playing, not even for an empty id.
    const auto current = alyId();
    return current && *current == id;
}

QString VideoDetailVM::videoHeat() const
{
    return VideoViewProxy::formatPlayNum(m_proxy ? m_proxy->playCount() : 0);
}

QString VideoDetailVM::getPlayingSummary() const
{
    // The size of the list stands for the latest episode: 12 works give "更新到第12集".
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

QList<EpisodeRecord> VideoDetailVM::episodeRows() const
{
    QList<EpisodeRecord> list;
    const VideoInfoList &works = m_notifier->selectedWorks();
    for (int i = 0; i < works.size(); ++i) {
        const VideoInfo &work = *works[i];
        const QString type = text(work.videoType);
        EpisodeRecord entry;
        setBadge(entry, work.videoType);
        entry.id = text(work.id);
        // The position in the list counted from 1, not a number taken from the record.
        entry.number = i + 1;
        entry.title = text(work.title);
        entry.cover = text(work.alyUrl);
        // VIP is tested first, so a type that passed both tests would show VIP.
        entry.tag = VideoInfoUtils::isVipVideo(type)   ? QStringLiteral("VIP")
                    : VideoInfoUtils::isPayVideo(type) ? QStringLiteral("付费")
                                                       : QString();
        // A work without an alyId is never marked. Works that share the current alyId are all
        // marked.
        entry.playing = work.alyId && isPlaying(*work.alyId);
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

QList<SurroundingVideoRecord> VideoDetailVM::surroundingRows() const
{
    QList<SurroundingVideoRecord> list;
    // Entries are dereferenced unchecked, so the store's lists must not hold null pointers.
    for (const VideoInfoPtr &video : m_notifier->surroundingVideos()) {
        SurroundingVideoRecord entry;
        setBadge(entry, video->videoType);
        entry.id = text(video->id);
        entry.title = text(video->title);
        entry.cover = text(video->alyUrl);
        entry.descript = text(video->descript);
        list.append(entry);
    }
    return list;
}

QList<HistoryShowRecord> VideoDetailVM::historyRows() const
{
    QList<HistoryShowRecord> list;
    // Filled by position: itemId, title and coverUrl have to follow the member order of
    // HistoryShowRecord.
    for (const ItemRecommendPtr &show : m_notifier->historyShows())
        list.append({text(show->itemId), text(show->title), text(show->coverUrl)});
    return list;
}

QList<RightItemRecord> VideoDetailVM::rightRows() const
{
    QList<RightItemRecord> list;
    // Each item gives exactly one row, in the same order; tapRightItem() relies on this to use a
    // row's index in the store's list.
    for (const auto &item : m_notifier->rightItems()) {
        const int type = item->getItemType();
        // kind() picks the branch, while getItemType() supplies the number the page sees.
        // std::visit needs one return type, so each branch returns a RightItemRecord.
        list.append(std::visit(ItemCases{
            [type](const ItemSummary *summary) {
                RightItemRecord heading;
                heading.itemType = type;
                heading.title = summary->title;
                return heading;
            },
            [type](const ItemOpenVip *) {
                RightItemRecord card;
                card.itemType = type;
                return card;
            },
            [this, type](const VideoInfo *video) {
                // The playing video shows "正在播放" in place of its length, which is why these rows
                // are also rebuilt on detailChanged.
                const bool playing = video->alyId && isPlaying(*video->alyId);
                return RightItemRecord{type, text(video->title), text(video->alyUrl), text(video->descript),
                                       playing ? QStringLiteral("正在播放") : VideoInfoUtils::secondsToFormat(video->duration),
                                       playing};
            },
            [this, type](const ItemRecommend *recommend) {
                // In education mode a recommendation shows its subtitle and length, otherwise its
                // topic title and no subtitle. It is never marked as playing.
                return RightItemRecord{type, text(recommend->title), text(recommend->coverUrl),
                                       m_isEducation ? text(recommend->subTitle) : QString(),
                                       m_isEducation ? VideoInfoUtils::secondsToFormat(recommend->duration)
                                                     : text(recommend->topicTitle),
                                       false};
            }}, item->kind()));
    }
    return list;
}

bool VideoDetailVM::signedIn() const
{
    return QUROUserInfoViewModel::shareInstance()->signedIn();
}

void VideoDetailVM::jump(const QString &routePath)
{
    // Prefix and path are joined as they are, with no separator put between them.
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
    // An index outside the store's list, such as -1 for no row, does nothing.
    if (index < 0 || index >= items.size())
        return;
    // Held here: a new detail may replace the list.
    const auto item = items[index];
    std::visit(ItemCases{
        [](const ItemSummary *) {},
        [this](const ItemOpenVip *) { openVip(); },
        [this](const VideoInfo *video) { loadVideoInfo(text(video->id)); },
        [this](const ItemRecommend *recommend) {
            // From an education page, an entry of type 0 needs the normal proxy, and the switch
            // must come before the load so that the load goes to it. Other types stay with the
            // education proxy, and a normal page never switches here.
            if (m_isEducation && recommend->type == 0)
                updateRepository(false);
            loadVideoInfo(text(recommend->itemId));
        }}, item->kind());
}

#include "moc_VideoDetailVM.cpp"
