/*
 * Loads a programme or a course and holds what the player window needs of it: the detail, the
 * joined episode list, the viewer comments and the stream addresses. load() asks for the detail,
 * whose answer starts the list requests; listPartDone() joins them and announces the episodes, and
 * fetchStreams() later fills in addresses until streamsReady(). m_entries, m_buffer and the side
 * list's episodes share one index, so they must be rebuilt together. A generation number, raised
 * by each load(), makes answers to earlier loads fall away.
 */
#include "QURODDesktopPlayerViewItem.h"

#include "MapReader.h"
#include "PlayerLogging.h"
#include "QURODesktopNetWorking.h"

#include <QMutexLocker>

#include <algorithm>
#include <utility>

namespace {

const QString kCourseDetail = QStringLiteral("/mer/getKnowledgeDetails/v1");
const QString kCourseEpisodes = QStringLiteral("/common/queryKnowledgeResItems");
const QString kCourseRecommend = QStringLiteral("/common/queryKnowledgeRecommend");
const QString kProgrammeDetail = QStringLiteral("/common/queryResItemDetail/v2");
const QString kProgrammeEpisodes = QStringLiteral("/common/queryResItems");
const QString kComments = QStringLiteral("/act/ActItemBarrageController/getBarrageList");
const QString kStreams = QStringLiteral("/aly/getPlayAddressList");

// Episodes asked for in one page; the service's programmes are far shorter.
const QString kEpisodePageSize = QStringLiteral("200");

void logFailure(const QString &error)
{
    qCWarning(lcHostPlayer).noquote() << QStringLiteral("请求数据失败，Error info: ") + error;
}

// The payload of a reply, or nothing (with the reason) for a refusal.
std::optional<QVariant> payload(const QVariantMap &reply, QString *error)
{
    const QString code = mapreader::text(reply, "msgCd");
    // A missing code passes as success, as does one ending in five zeros: "X00000" is accepted,
    // "X00001" refused.
    if (!code.isEmpty() && !code.endsWith(QLatin1String("00000"))) {
        *error = code + QLatin1Char(' ') + mapreader::text(reply, "msgInfo");
        return std::nullopt;
    }
    // An accepted reply without a body gives an invalid QVariant, not nullopt, so callers still
    // have to check the type.
    return reply.value(QStringLiteral("body"));
}

// Entries that are not maps are left out, so an index in the result need not match the one in the
// reply.
QList<QUROVideoDetailInfoModel> resItems(const QVariant &body)
{
    QList<QUROVideoDetailInfoModel> items;
    for (const QVariant &entry : mapreader::list(body.toMap(), "resItems"))
        if (entry.typeId() == QMetaType::QVariantMap)
            items.append(QUROVideoDetailInfoModel::fromMap(entry.toMap()));
    return items;
}

} // namespace

QURODDesktopPlayerViewItem::QURODDesktopPlayerViewItem(QObject *parent)
    : QObject(parent)
    , m_sideList(new PlayDetailListModel(this))
{
    // An empty requester selects the network one, so m_requester can be called from the start.
    setRequester({});
}

// Replaces the way requests are sent, for example with canned replies. An empty function brings
// back the network default, so m_requester is not left empty.
void QURODDesktopPlayerViewItem::setRequester(Requester requester)
{
    if (!requester) {
        requester = [](const QString &path, const QVariantMap &params, QObject *context, Success success,
                       Failure failure) {
            QURODesktopNetWorking::instance()->request(path, params, context, std::move(success), std::move(failure));
        };
    }
    m_requester = std::move(requester);
}

void QURODDesktopPlayerViewItem::request(const QString &path, const QVariantMap &params,
                                         std::function<void(const QVariant &body)> done)
{
    // Copied into both callbacks and compared when the answer comes. If load() ran in between, the
    // numbers differ and the answer is dropped without a log line.
    const int generation = m_generation;
    m_requester(
        path, params, this,
        [this, generation, done](const QVariantMap &reply) {
            if (generation != m_generation)
                return;
            qCDebug(lcHostPlayerBody) << reply;
            QString error;
            // done runs only for an accepted reply; a refusal is logged and leaves the data as it
            // was.
            if (const auto body = payload(reply, &error))
                done(*body);
            else
                logFailure(error);
        },
        [this, generation](const QString &error) {
            if (generation == m_generation)
                logFailure(error);
        });
}

void QURODDesktopPlayerViewItem::load(const QVariantMap &datas)
{
    // Raised before anything is cleared, so that no answer to an older request can write into the
    // new state.
    ++m_generation;
    m_currentPlayModel.reset();
    m_currentKnowledgePlayModel.reset();
    m_episodes.clear();
    m_bonusClips.clear();
    m_entries.clear();
    m_recommendItems.clear();
    m_barrageItems.clear();
    m_buffer.clear();
    {
        QMutexLocker lock(&m_counterLock);
        // Answers still on their way for the old load return before they count down, so the
        // counter has to start again from zero here.
        m_outstanding = 0;
    }
    m_currentEpisode = -1;
    m_sideList->clear();
    // Sent when everything is already empty and the current episode is -1, so listeners drop the
    // old programme before the new one arrives.
    emit detailChanged();
    emit episodesChanged();
    emit currentEpisodeChanged();

    // The user's token and VIP flag are read into the session, not sent on.
    QVariantMap params = datas;
    params.remove(QStringLiteral("token"));
    params.remove(QStringLiteral("isVip"));
    // The presence of the key decides, not its value: with a knowledgeId it is a course, otherwise
    // a programme.
    if (datas.contains(QStringLiteral("knowledgeId")))
        loadCourse(params);
    else
        loadProgramme(params);
}

// Detail and comments are asked for side by side, as the comments need only the id from the
// parameters. The lists have to wait, because their query is built from fields of the detail.
void QURODDesktopPlayerViewItem::loadProgramme(const QVariantMap &params)
{
    request(kProgrammeDetail, params, [this](const QVariant &body) {
        if (body.typeId() != QMetaType::QVariantMap) {
            logFailure(QStringLiteral("detail is not an object"));
            return;
        }
        m_currentPlayModel = QUROVideoDetailInfoModel::fromMap(body.toMap());
        emit detailChanged();
        loadProgrammeLists(*m_currentPlayModel);
    });
    const QVariantMap comments{{QStringLiteral("resItemId"), mapreader::text(params, "resId")}};
    request(kComments, comments, [this](const QVariant &body) {
        m_barrageItems = QUROBarrageModelItem::listFrom(body);
        qCInfo(lcHostPlayer).noquote() << "弹幕加载完成 ~";
        emit barrageLoadFinished();
    });
}

void QURODDesktopPlayerViewItem::loadProgrammeLists(const QUROVideoDetailInfoModel &detail)
{
    // Set before the requests go out, since a requester may answer within the call. Episodes and
    // bonus clips can arrive in either order; the later one completes the list.
    m_pendingListParts = 2;
    const QVariantMap episodes{
        {QStringLiteral("pageNum"), QStringLiteral("1")},
        {QStringLiteral("pageSize"), kEpisodePageSize},
        {QStringLiteral("year"), detail.year},
        {QStringLiteral("bundleId"), detail.bundleId},
        {QStringLiteral("cateGory"), detail.cateGory},
    };
    request(kProgrammeEpisodes, episodes, [this](const QVariant &body) {
        m_episodes = resItems(body);
        listPartDone();
    });
    // The same query as for the episodes, but with its own category and a page of three, so only a
    // few clips are asked for.
    const QVariantMap bonus{
        {QStringLiteral("pageNum"), QStringLiteral("1")},
        {QStringLiteral("pageSize"), QStringLiteral("3")},
        {QStringLiteral("year"), detail.year},
        {QStringLiteral("bundleId"), detail.bundleId},
        {QStringLiteral("cateGory"), QStringLiteral("EASTER_EGG")},
    };
    request(kProgrammeEpisodes, bonus, [this](const QVariant &body) {
        m_bonusClips = resItems(body);
        listPartDone();
    });
}

void QURODDesktopPlayerViewItem::loadCourse(const QVariantMap &params)
{
    request(kCourseDetail, params, [this](const QVariant &body) {
        if (body.typeId() != QMetaType::QVariantMap) {
            logFailure(QStringLiteral("detail is not an object"));
            return;
        }
        m_currentKnowledgePlayModel = QUROVideoKnowledgeDetailModel::fromMap(body.toMap());
        emit detailChanged();
        loadCourseLists(*m_currentKnowledgePlayModel);
    });
}

void QURODDesktopPlayerViewItem::loadCourseLists(const QUROVideoKnowledgeDetailModel &detail)
{
    // Only the episodes count. The recommendations requested below are stored when they come and
    // do not hold up the list.
    m_pendingListParts = 1;
    const QVariantMap episodes{
        {QStringLiteral("pageNum"), 0},
        {QStringLiteral("pageSize"), 0},
        {QStringLiteral("bundleId"), detail.bundleId},
    };
    request(kCourseEpisodes, episodes, [this](const QVariant &body) {
        m_episodes = resItems(body);
        listPartDone();
    });
    request(kCourseRecommend, {{QStringLiteral("bundleId"), detail.bundleId}}, [this](const QVariant &body) {
        m_recommendItems.clear();
        for (const QVariant &entry : body.toList())
            if (entry.typeId() == QMetaType::QVariantMap)
                m_recommendItems.append(QUROVideoKnowledgeRecommendModel::fromMap(entry.toMap()));
    });
}

// Called once for each list that arrived. With two parts the first call brings the counter to 1
// and returns; the second brings it to 0 and builds everything.
void QURODDesktopPlayerViewItem::listPartDone()
{
    if (--m_pendingListParts > 0)
        return;
    // Clips go behind the episodes, so playing straight through reaches them last.
    m_entries = m_episodes + m_bonusClips;
    // The detail's own episode plays first; one missing from the lists leads them.
    QString id, alyId;
    if (m_currentPlayModel) {
        id = m_currentPlayModel->id;
        alyId = m_currentPlayModel->alyId;
    } else if (m_currentKnowledgePlayModel) {
        id = m_currentKnowledgePlayModel->itemId;
        alyId = m_currentKnowledgePlayModel->alyId;
    }
    int current = -1;
    // The first match by either id wins: entries 11, 12, 13 and detail 12 give index 1. Empty ids
    // are left out, or an entry without an id would match a detail without one.
    for (int i = 0; i < m_entries.size() && current < 0; ++i)
        if ((!id.isEmpty() && m_entries[i].id == id) || (!alyId.isEmpty() && m_entries[i].alyId == alyId))
            current = i;
    // Only a programme's detail has the entry type and can be put in front. A course whose item is
    // not found starts at its first entry instead, through the max below.
    if (current < 0 && m_currentPlayModel) {
        m_entries.prepend(*m_currentPlayModel);
        current = 0;
    }
    // Built after a possible prepend, so that buffer index and entry index stay the same.
    m_buffer.clear();
    for (const QUROVideoDetailInfoModel &entry : std::as_const(m_entries))
        m_buffer.append(BufferVideoItem{entry.alyId, {}, false});
    m_currentEpisode = m_entries.isEmpty() ? -1 : std::max(current, 0);
    // Must come before the signals: a listener starts playing on episodesChanged, and
    // setCurrentEpisode() then returns early for the unchanged index, so the row has to be marked
    // already.
    rebuildSideList();
    emit episodesChanged();
    emit currentEpisodeChanged();
}

void QURODDesktopPlayerViewItem::rebuildSideList()
{
    QURODesktopPlayDetailHeaderCellItem header;
    if (m_currentPlayModel) {
        const QUROVideoDetailInfoModel &d = *m_currentPlayModel;
        header.videID = d.id;
        header.model = d.programTitle.isEmpty() ? d.title : d.programTitle;
        header.describeString = d.programIntro.isEmpty() ? d.descript : d.programIntro;
        // Counts the episodes alone: with 12 episodes and 3 clips the header says 12, though 15
        // rows follow it. An entry put in front by listPartDone() is not counted either.
        header.programInfo = QStringLiteral("共%1集").arg(m_episodes.size());
        header.score = QString::number(d.markSort);
        header.playNumber = QString::number(d.playNumber);
        header.shareCount = QString::number(d.shareCount);
        header.collectCount = QString::number(d.programCollectCount);
    } else if (m_currentKnowledgePlayModel) {
        // The score is not set for a course and keeps its default.
        const QUROVideoKnowledgeDetailModel &k = *m_currentKnowledgePlayModel;
        header.videID = k.knowledgeId;
        header.model = k.knowledgeName.isEmpty() ? k.title : k.knowledgeName;
        header.describeString = k.knowledgeDetail;
        header.programInfo = QStringLiteral("共%1课").arg(m_episodes.size());
        header.playNumber = QString::number(k.playNum);
        header.shareCount = QString::number(k.shareCount);
        header.collectCount = k.collectCount;
    }
    QList<QURODesktopPlayDetailCellItem> cells;
    for (int i = 0; i < m_entries.size(); ++i) {
        const QUROVideoDetailInfoModel &e = m_entries[i];
        // Clips are told apart by their category, not by position, and show a fixed label in place
        // of a description.
        const bool bonus = e.cateGory == QLatin1String("EASTER_EGG");
        cells.append({e.videoType, e.alyUrl, e.title, bonus ? QStringLiteral("花絮") : e.descript, i == m_currentEpisode});
    }
    m_sideList->reset(header, cells);
}

QString QURODDesktopPlayerViewItem::title() const
{
    if (m_currentPlayModel)
        return m_currentPlayModel->programTitle.isEmpty() ? m_currentPlayModel->title : m_currentPlayModel->programTitle;
    if (m_currentKnowledgePlayModel)
        return m_currentKnowledgePlayModel->knowledgeName;
    return {};
}

// The bundle comes first, so episodes of one bundle give the same id; the episode's own id serves
// only when there is no bundle.
QString QURODDesktopPlayerViewItem::programmeId() const
{
    if (m_currentPlayModel)
        return m_currentPlayModel->bundleId.isEmpty() ? m_currentPlayModel->id : m_currentPlayModel->bundleId;
    if (m_currentKnowledgePlayModel)
        return m_currentKnowledgePlayModel->knowledgeId;
    return {};
}

QString QURODDesktopPlayerViewItem::coverUrl() const
{
    if (m_currentPlayModel)
        return m_currentPlayModel->alyUrl;
    if (m_currentKnowledgePlayModel)
        return m_currentKnowledgePlayModel->coverUrl;
    return {};
}

// Moves the mark only; starting playback is up to the caller. An index out of range or already
// current is ignored, so the signal means a real change. The side list is updated first, so
// listeners find it in step.
void QURODDesktopPlayerViewItem::setCurrentEpisode(int episode)
{
    if (episode < 0 || episode >= m_entries.size() || episode == m_currentEpisode)
        return;
    m_currentEpisode = episode;
    m_sideList->setCurrentEpisode(episode);
    emit currentEpisodeChanged();
}

// Asks for the given episode and those after it, not for earlier ones. With five entries, from 2
// and entry 3 already fetched, it asks for 2 and 4. Entries without a video id are passed over.
void QURODDesktopPlayerViewItem::fetchStreams(int from)
{
    QList<int> wanted;
    for (int i = std::max(from, 0); i < m_buffer.size(); ++i)
        if (!m_buffer[i].fetched && !m_buffer[i].videoId.isEmpty())
            wanted.append(i);
    // With nothing to ask, the caller still needs its signal. If requests are under way the last
    // of them will send it; otherwise it is sent now, before this call returns.
    if (wanted.isEmpty()) {
        if (outstandingStreamRequests() == 0)
            emit streamsReady();
        return;
    }
    {
        // The whole batch is counted before the first request goes out. Counting one by one, an
        // answer arriving within the call could bring the counter to 0 and announce the streams
        // too early.
        QMutexLocker lock(&m_counterLock);
        m_outstanding += int(wanted.size());
    }
    qCDebug(lcHostPlayer) << "streams asked for" << wanted.size() << "episodes from" << from;
    const int generation = m_generation;
    for (int episode : std::as_const(wanted)) {
        m_buffer[episode].fetched = true; // asked once per load, unless it fails
        m_requester(
            kStreams, {{QStringLiteral("videoId"), m_buffer[episode].videoId}}, this,
            [this, generation, episode](const QVariantMap &reply) {
                QString error;
                const auto body = payload(reply, &error);
                if (!body && generation == m_generation)
                    logFailure(error);
                // A refusal and a failed request both end in streamAnswered(), because every
                // request counted above must be counted down once or streamsReady() would not
                // come.
                streamAnswered(generation, episode, body ? *body : QVariant(), !body);
            },
            [this, generation, episode](const QString &error) {
                if (generation == m_generation)
                    logFailure(error);
                streamAnswered(generation, episode, {}, true);
            });
    }
}

void QURODDesktopPlayerViewItem::streamAnswered(int generation, int episode, const QVariant &body, bool failed)
{
    // Must stay ahead of everything else: the index may not exist in the new buffer, and load()
    // has already reset the counter.
    if (generation != m_generation)
        return;
    bool answered = false;
    if (!failed) {
        QString error;
        // A reply whose list cannot be parsed is handled like a failure, so the episode can be
        // requested again.
        if (auto streams = QUROVideoPlayInfo::parseList(body.toMap().value(QStringLiteral("playInfo")), &error)) {
            m_buffer[episode].playInfoItem = *streams;
            answered = true;
        } else {
            qCWarning(lcHostPlayer).noquote() << QStringLiteral("Error info: ") + error;
        }
    }
    // Without an answer it is asked again when the episode is chosen.
    if (!answered)
        m_buffer[episode].fetched = false;
    int left = 0;
    {
        // The lock covers the countdown only. streamsReady() is sent after its release, because a
        // listener may call fetchStreams(), which takes the same lock.
        QMutexLocker lock(&m_counterLock);
        left = --m_outstanding;
    }
    qCDebug(lcHostPlayer) << "streams of episode" << episode << m_buffer[episode].playInfoItem.size() << "left" << left;
    // Means that no request is open, not that all succeeded; listeners have to look at streams()
    // for the episode they want.
    if (left == 0)
        emit streamsReady();
}

// An index out of range and an episode not yet answered both give an empty list, which
// playEpisode() takes as a reason to fetch.
QList<QUROVideoPlayInfo> QURODDesktopPlayerViewItem::streams(int episode) const
{
    return episode >= 0 && episode < m_buffer.size() ? m_buffer[episode].playInfoItem : QList<QUROVideoPlayInfo>();
}

int QURODDesktopPlayerViewItem::outstandingStreamRequests() const
{
    QMutexLocker lock(&m_counterLock);
    return m_outstanding;
}

#include "moc_QURODDesktopPlayerViewItem.cpp"
