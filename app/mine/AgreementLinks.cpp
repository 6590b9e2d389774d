/*
 * Serves a fixed table of titles and page paths by index. titles() and pageUrl() read the same
 * array, so a position in the title list is also the index to open. open() builds the address from
 * the configured base on each call and hands it to the desktop browser.
 */
#include "mine/AgreementLinks.h"

#include "core/Config.h"
#include "shell/DesktopBrowser.h"

#include <array>

namespace {
struct Agreement
{
    const char *title;
    const char *path; // under the H5 web base
};

// The order is the index callers use: moving an entry changes which page open(0) shows.
constexpr std::array kAgreements{
    Agreement{"祖尔玛TV桌面端协议", "agreement/desktop.html"},
    Agreement{"隐私政策", "agreement/privacy.html"},
    Agreement{"用户须知", "agreement/notice.html"},
};
} // namespace

AgreementLinks::AgreementLinks(QObject *parent)
    : QObject(parent)
{
}

QStringList AgreementLinks::titles()
{
    QStringList out;
    for (const Agreement &agreement : kAgreements)
        out << QString::fromUtf8(agreement.title);
    return out;
}

QString AgreementLinks::pageUrl(int index)
{
    // Checked while index is still signed; as a size_t, -1 would become a huge index into the
    // array.
    if (index < 0 || index >= int(kAgreements.size()))
        return {};
    // The slash is added only when absent, so a base ending in "h5" and one ending in "h5/" both
    // give "h5/agreement/desktop.html" for index 0.
    QString base = Config::instance().h5WebBaseUrl;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QString::fromLatin1(kAgreements[size_t(index)].path);
}

void AgreementLinks::open(int index) const
{
    DesktopBrowser::open(pageUrl(index));
}

#include "moc_AgreementLinks.cpp"
