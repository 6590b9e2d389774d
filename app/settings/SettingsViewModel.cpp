/*
 * Backs the settings page by joining state that mostly lives elsewhere: ClientSettings has the
 * choices, DownloadManager the downloads and QUROUserInfoViewModel the session. Setters write to
 * ClientSettings, and its change signals are passed on as this object's own, so the page also
 * follows changes made elsewhere. Only the clarity list, the measured cache size and the licences
 * are held here.
 */
#include "settings/SettingsViewModel.h"

#include "core/Async.h"
#include "core/ClientSettings.h"
#include "core/Config.h"
#include "core/LoadingOverlay.h"
#include "downloads/DownloadManager.h"
#include "downloads/DownloadText.h"
#include "netlimits/ImageCacheFactory.h"
#include "network/QUROPackageInfo.h"
#include "network/QUROUserInfoViewModel.h"

namespace {

// 1024LL makes the product 64-bit; 2 * kGiB is 2147483648, already one more than a 32-bit int can
// hold.
constexpr qint64 kGiB = 1024LL * 1024 * 1024;

struct LimitChoice
{
    const char *text;
    qint64 bytes;
};

// A row's position is the index that QML reads and writes. From the second row on the limits must
// rise, because downloadLimitIndex takes the first that is large enough.
constexpr LimitChoice kLimits[] = {
    {"不限", 0}, {"2 GB", 2 * kGiB}, {"5 GB", 5 * kGiB}, {"10 GB", 10 * kGiB}, {"20 GB", 20 * kGiB},
};

ClientSettings &settings()
{
    return ClientSettings::instance();
}

} // namespace

SettingsViewModel::SettingsViewModel(QObject *parent)
    : SettingsViewModel(ImageCacheFactory::defaultDirectory(), DownloadManager::shareInstance(), parent)
{
}

SettingsViewModel::SettingsViewModel(const QString &pictureCache, DownloadManager *downloads, QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
    , m_pictureCache(pictureCache)
    , m_downloads(downloads)
{
    m_licences.setRecords(Licence::load());
    connect(m_loadState, &LoadState::retryRequested, this, &SettingsViewModel::reload);
    connect(&settings(), &ClientSettings::defaultClarityChanged, this, &SettingsViewModel::defaultClarityChanged);
    connect(&settings(), &ClientSettings::autoplayNextChanged, this, &SettingsViewModel::autoplayNextChanged);
    connect(&settings(), &ClientSettings::downloadLimitChanged, this, &SettingsViewModel::downloadsChanged);
    // Without a download manager the page shows an empty folder and 0 bytes used.
    if (m_downloads)
        connect(m_downloads, &DownloadManager::usedBytesChanged, this, &SettingsViewModel::downloadsChanged);
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this,
            &SettingsViewModel::signedInChanged);
    // Walks the whole cache folder before the constructor returns.
    measureCache();
    reload();
}

void SettingsViewModel::reload()
{
    // Numbers the requests so that only the newest reply counts: after two quick reloads, the
    // reply of round 1 finds m_round at 2 and is dropped.
    const quint64 round = ++m_round;
    m_loadState->setLoading();
    async::then(m_client.choices(), this, [this, round](const ServiceResult<QStringList> &choices) {
        // The round is compared first, so an outdated failure does not reach the load state. After
        // a failure the earlier choices stay.
        if (round != m_round || m_loadState->failedOn(choices, QStringLiteral("清晰度")))
            return;
        m_clarityChoices = choices.value();
        emit clarityChoicesChanged();
        m_loadState->setLoaded();
    });
}

QString SettingsViewModel::defaultClarity() const
{
    return settings().defaultClarity();
}

// Another name is ignored without a signal. Until the choices have arrived the list is empty, so
// only the empty name is accepted.
void SettingsViewModel::setDefaultClarity(const QString &name)
{
    // Only a clarity the service offers, or none ("自动").
    if (name.isEmpty() || m_clarityChoices.contains(name))
        settings().setDefaultClarity(name);
}

bool SettingsViewModel::autoplayNext() const
{
    return settings().autoplayNext();
}

void SettingsViewModel::setAutoplayNext(bool on)
{
    settings().setAutoplayNext(on);
}

QString SettingsViewModel::sizeText(qint64 bytes)
{
    // A negative count is written as 0 bytes.
    return downloadtext::bytes(qMax<qint64>(0, bytes));
}

QString SettingsViewModel::cacheText() const
{
    return sizeText(m_cacheBytes);
}

void SettingsViewModel::measureCache()
{
    const qint64 bytes = m_pictureCache.bytes();
    // m_cacheBytes starts at 0, so a first measurement of an empty cache emits nothing.
    if (bytes == m_cacheBytes)
        return;
    m_cacheBytes = bytes;
    emit cacheChanged();
}

void SettingsViewModel::clearCache()
{
    const bool all = m_pictureCache.clear();
    // Measured after a partial clearing too, so the page shows what is left.
    measureCache();
    LoadingOverlay::instance()->showToast(all ? QStringLiteral("缓存已清除") : QStringLiteral("部分缓存正在使用，未能清除"));
}

QString SettingsViewModel::downloadFolder() const
{
    return m_downloads ? m_downloads->folder() : QString();
}

QString SettingsViewModel::downloadUsedText() const
{
    return sizeText(m_downloads ? m_downloads->usedBytes() : 0);
}

QList<qint64> SettingsViewModel::downloadLimits()
{
    QList<qint64> limits;
    for (const LimitChoice &choice : kLimits)
        limits << choice.bytes;
    return limits;
}

QStringList SettingsViewModel::downloadLimitChoices() const
{
    QStringList texts;
    for (const LimitChoice &choice : kLimits)
        texts << QString::fromUtf8(choice.text);
    return texts;
}

int SettingsViewModel::downloadLimitIndex() const
{
    // A limit set elsewhere shows as the nearest choice above it.
    const qint64 limit = settings().downloadLimitBytes();
    const QList<qint64> limits = downloadLimits();
    // Zero and negative limits both count as no limit, the first row.
    if (limit <= 0)
        return 0;
    // Starts at 1, as row 0 stands for no limit. For 3 GB, 2 GB is too small and 5 GB fits, which
    // gives index 2.
    for (int i = 1; i < limits.size(); ++i)
        if (limit <= limits[i])
            return i;
    // A limit above the largest choice, such as 30 GB, shows as the last row, index 4.
    return int(limits.size()) - 1;
}

void SettingsViewModel::setDownloadLimitIndex(int index)
{
    const QList<qint64> limits = downloadLimits();
    // An index out of range, such as -1 for no selection, leaves the limit as it is.
    if (index >= 0 && index < limits.size())
        settings().setDownloadLimitBytes(limits[index]);
}

QString SettingsViewModel::apiHost() const
{
    return Config::instance().apiBaseUrl;
}

QString SettingsViewModel::catalogueHost() const
{
    return Config::instance().layoutApiBaseUrl;
}

QString SettingsViewModel::version() const
{
    return QUROPackageInfo::instance()->version();
}

bool SettingsViewModel::signedIn() const
{
    // Judged by the stored token alone, without asking the service.
    return !QUROUserInfoViewModel::shareInstance()->token().isEmpty();
}

void SettingsViewModel::signOut()
{
    // The callback is empty because signedIn is refreshed through sessionChanged, connected in the
    // constructor.
    QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate([] {});
}

#include "moc_SettingsViewModel.cpp"
