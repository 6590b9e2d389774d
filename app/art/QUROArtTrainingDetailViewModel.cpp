/*
 * Loads one organisation, turns its record into texts and list rows for the page, and sends taps
 * on to routes. excuteInit asks the client, and a successful answer goes through setRecord, which
 * fills the course and organisation lists before it announces the change. Until then m_record is
 * null, and the text getters fall back to empty or zero values instead of reading it. List rows
 * keep the order of the record's lists, so a row index is also the index the open methods use.
 */
#include "art/QUROArtTrainingDetailViewModel.h"

#include "art/ArtRoutes.h"
#include "art/ArtText.h"
#include "art/QuroArtTrainingDetailModel.h"
#include "core/Async.h"
#include "shell/QUROLocationManager.h"
#include "uisection/ImageSuffix.h"

namespace {
QString orFallback(const QString &value, const char *fallback)
{
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

QString logoAt(const QString &url)
{
    return ImageSuffix::programmeCard(url);
}
} // namespace

QUROArtTrainingDetailViewModel::QUROArtTrainingDetailViewModel(QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
{
    // A retry repeats the load with the arguments stored by the last excuteInit.
    connect(m_loadState, &LoadState::retryRequested, this, [this] { excuteInit(m_arguments); });
    // The order here fixes the index that openServiceEntry receives.
    m_serviceEntries.setRecords({
        {QStringLiteral("电话地址等报错信息"), QStringLiteral("assets/images/art/icon_artTraining_DetailError.svg"),
         QStringLiteral("art/orgError")},
        {QStringLiteral("我是机构立即入驻"), QStringLiteral("assets/images/art/icon_artTraining_DetailJoin.svg"),
         QStringLiteral("art/orgJoin")},
    });
}

void QUROArtTrainingDetailViewModel::excuteInit(const QVariantMap &arguments)
{
    m_arguments = arguments;
    const QVariant id = arguments.value(QStringLiteral("id"));
    // Only a missing or invalid "id" becomes "0"; an id that is present but empty is sent as empty
    // text.
    const QString orgId = id.isValid() ? id.toString() : QStringLiteral("0");
    auto *location = QUROLocationManager::shareInstance();
    async::then(m_client.detail(orgId, orFallback(location->lat(), kFallbackLat),
                                orFallback(location->lng(), kFallbackLng)),
                this, [this](const auto &result) {
                    // A failed load leaves an earlier record in place, so loaded() can still be
                    // true beside the failed state.
                    if (!result) {
                        m_loadState->setFailed(QStringLiteral("机构详情"), result.error());
                        return;
                    }
                    setRecord(result.value());
                });
}

void QUROArtTrainingDetailViewModel::setRecord(std::shared_ptr<const QuroArtTrainingDetailModel> record)
{
    // Stored first because both loops read from it; recordChanged comes last so that its listeners
    // find the lists already filled.
    m_record = std::move(record);
    QList<ArtCourseRecord> courses;
    for (const auto &course : m_record->courseList) {
        // Only the exact text "1" marks a course as recommended; "0" or an empty flag gives false.
        courses.append({QString::number(course->id), logoAt(course->cover), course->recommendFlag == QLatin1String("1"),
                        course->title, course->courseLabel, arttext::decimal(course->price),
                        arttext::decimal(course->originPrice)});
    }
    m_courses.setRecords(std::move(courses));
    QList<ArtOtherOrgRecord> others;
    for (const auto &org : m_record->otherOrgList) {
        others.append({org->orgId, logoAt(org->orgLogo), org->orgName, arttext::score(org->orgScore),
                       org->distance.value_or(QString())});
    }
    m_otherOrgs.setRecords(std::move(others));
    m_loadState->setLoaded();
    emit recordChanged();
}

QString QUROArtTrainingDetailViewModel::orgName() const
{
    return m_record ? m_record->orgName : QString();
}

QString QUROArtTrainingDetailViewModel::categoryTag() const
{
    // Empty both before the load and for an organisation without this name.
    return m_record ? m_record->categorySecondShortName.value_or(QString()) : QString();
}

QString QUROArtTrainingDetailViewModel::county() const
{
    return m_record ? m_record->addrCounty : QString();
}

QString QUROArtTrainingDetailViewModel::address() const
{
    return m_record ? m_record->addrDetail : QString();
}

QString QUROArtTrainingDetailViewModel::logo() const
{
    return m_record ? m_record->orgLogo : QString();
}

QString QUROArtTrainingDetailViewModel::intro() const
{
    return m_record ? m_record->orgIntro : QString();
}

QString QUROArtTrainingDetailViewModel::scoreText() const
{
    const double score = m_record ? m_record->orgScore : 0;
    // A score of 4.5 is formatted by arttext::decimal and gets the suffix, while 0, also used
    // before the load, goes to arttext::score.
    return score == 0 ? arttext::score(score) : arttext::decimal(score) + QStringLiteral("分");
}

QString QUROArtTrainingDetailViewModel::commentsText() const
{
    return QString::number(m_record ? m_record->commentsCount : 0) + QStringLiteral("条点评");
}

void QUROArtTrainingDetailViewModel::callPhone() const
{
    if (m_record)
        artroutes::jump(QStringLiteral("art/callphone?phonenumber=") + m_record->orgContactTel);
}

void QUROArtTrainingDetailViewModel::openCourse(int index) const
{
    // QML can pass any index, so it is checked against the list before use; the id then goes into
    // the route as text.
    if (m_record && index >= 0 && index < m_record->courseList.size())
        artroutes::jump(QStringLiteral("art/courseDetail?id=") + QString::number(m_record->courseList.at(index)->id));
}

void QUROArtTrainingDetailViewModel::openIntroduce() const
{
    // Needs no record, since m_arguments is set before the request goes out.
    artroutes::openPage(artroutes::kIntroducePage, m_arguments);
}

void QUROArtTrainingDetailViewModel::openOtherOrg(int index) const
{
    if (!m_record || index < 0 || index >= m_record->otherOrgList.size())
        return;
    const auto &org = *m_record->otherOrgList.at(index);
    QVariantMap arguments{{QStringLiteral("id"), org.orgId}};
    // Coordinates the service sent as something else than numbers stay out.
    if (org.addrLat)
        arguments.insert(QStringLiteral("lat"), *org.addrLat);
    if (org.addrLng)
        arguments.insert(QStringLiteral("lng"), *org.addrLng);
    artroutes::openPage(artroutes::kDetailPage, arguments);
}

void QUROArtTrainingDetailViewModel::openServiceEntry(int index) const
{
    if (index >= 0 && index < m_serviceEntries.count())
        artroutes::jump(m_serviceEntries.at(index).route);
}

#include "moc_QUROArtTrainingDetailViewModel.cpp"
