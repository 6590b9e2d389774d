// A process that downloads one address into a folder and runs until it is
// killed: the crash half of the restart test.
//   download_runner <folder> <url>
#include "downloads/DownloadManager.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: download_runner <folder> <url>\n");
        return 2;
    }
    DownloadManager manager(QString::fromLocal8Bit(argv[1]), nullptr);
    DownloadEpisode episode;
    episode.programmeId = QStringLiteral("prog-kill");
    episode.programmeTitle = QStringLiteral("小熊的森林");
    episode.episodeId = QStringLiteral("ep-kill");
    episode.episodeTitle = QStringLiteral("第一课");
    episode.clarity = QStringLiteral("HD");
    episode.url = QString::fromLocal8Bit(argv[2]);
    if (manager.enqueue({episode}) != QList{DownloadManager::Enqueued::Added})
        return 1;
    QObject::connect(&manager, &DownloadManager::stateChanged, [&manager](qint64 id) {
        std::printf("%s\n", qPrintable(downloadstate::name(manager.record(id)->state)));
        std::fflush(stdout);
    });
    return app.exec();
}
