/*
 * Builds the detail page in a window against a real local service process, waits until the cover
 * pictures of its right-hand list have settled, and then requires that each of them loaded. The
 * order counts: the service has to be up before its address can go into the configuration, and the
 * page is created only afterwards, so that its requests go there.
 */
#include "core/Config.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoViewModel.h"
#include "netlimits/ImageCacheFactory.h"
#include "media/MpvPlayer.h"
#include "video/VideoDetailVM.h"

#include "support/LocalServiceProcess.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A programme's detail page against the local service: every cover of the
// right-hand list arrives.
TEST(DetailPageLocalService, RightListCoversArrive)
{
    const QString binary = LocalServiceProcess::binary();
    if (binary.isEmpty())
        GTEST_SKIP() << "local service not built (ZURMA_BUILD_LOCALSERVICE=OFF)";
    MpvPlayer::prepareProcess();
    QStandardPaths::setTestModeEnabled(true);
    LocalServiceProcess service;
    ASSERT_TRUE(service.start(binary));
    Config::mutableInstance().apiBaseUrl = service.baseUrl();
    Config::mutableInstance().layoutApiBaseUrl = service.baseUrl();
    QUROUserInfoViewModel::shareInstance()->excuteExitAndUpdate();

    QQuickWindow window;
    window.resize(1280, 800);
    // Locals are destroyed from the bottom up, so the cache folder outlives the factory that uses
    // it, the factory outlives the engine, and the engine outlives the page.
    QTemporaryDir cacheDir;
    ImageCacheFactory cacheFactory(cacheDir.path());
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&cacheFactory); // as the App does
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Video/VideoDetailPage.qml"));
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"pageArguments", QVariantMap{{"videoId", "p-panda-e01"}}}})));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    page->setParentItem(window.contentItem());
    page->setSize(QSizeF(1280, 800));
    window.show();

    auto *vm = page->findChild<VideoDetailVM *>(QStringLiteral("videoDetailVM"));
    ASSERT_TRUE(waitFor([&] { return vm->rightItems()->count() > 3; }, 15000));
    auto *rightFrame = page->findChild<QQuickItem *>(QStringLiteral("rightFrame"));
    QList<QQuickItem *> covers;
    const bool settled = waitFor(
        [&] {
            // Collected anew at each look, because delegates can come and go while the list fills.
            // Fewer than three covers means not settled; an empty list would otherwise pass the
            // loop below at once.
            covers = itemsNamed(rightFrame, QStringLiteral("coverPicture"));
            if (covers.size() < 3)
                return false;
            for (QQuickItem *cover : covers) {
                const int status = cover->property("status").toInt();
                // A failed cover ends the wait too, so the check below can name its address
                // instead of the test merely running out of time.
                if (status != 1 && status != 3) // Ready, Error
                    return false;
            }
            return true;
        },
        30000);
    ASSERT_TRUE(settled);
    for (QQuickItem *cover : covers)
        EXPECT_EQ(cover->property("status").toInt(), 1) << cover->property("source").toUrl().toString().toStdString();

    page.reset();
    QURODioNetWorkRequest::instance()->manager()->clearConnectionCache();
}
