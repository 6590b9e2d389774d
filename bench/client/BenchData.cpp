/*
 * Copies the local service's data folder into another folder and edits the JSON files there,
 * giving the benchmark a page of many covers, a tab that leads to it and clips of a fixed length.
 * The copy comes first, because each edit reads and rewrites a file of the copy. The programmes
 * read by the first edit feed the page built by the second. The edits are chained with "ok &&", so
 * the first failure skips the rest and leaves ok false.
 */
#include "BenchData.h"

#include <QDir>
#include <functional>
#include <QFile>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Kept a multiple of kPerSection, because the page is built from whole sections: 108 / 12 gives 9.
constexpr int kCovers = 108;
constexpr int kPerSection = 12;
constexpr int kClipSeconds = 30;
const char *const kPage = "BENCH_COVERS";

// Parses with exceptions off, so bad JSON gives false and leaves the file as it was. The file is
// truncated only after the change has been made in memory.
bool edit(const QString &file, const std::function<void(Json &)> &change)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    Json json = Json::parse(in.readAll().toStdString(), nullptr, false);
    in.close();
    if (json.is_discarded())
        return false;
    change(json);
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && out.write(QByteArray::fromStdString(json.dump())) > 0;
}

Json coverPage(const Json &programmes)
{
    Json sections = Json::array();
    for (int s = 0; s < kCovers / kPerSection; ++s) {
        Json items = Json::array();
        // The index runs on across sections and wraps when programmes run out: with 50 of them, s
        // = 4 and i = 2 give 50 % 50, programme 0 again.
        for (int i = 0; i < kPerSection; ++i)
            items.push_back({{"programme", programmes[(s * kPerSection + i) % programmes.size()]["id"]}});
        sections.push_back({{"code", "NEW_APP_HOME_CARTOON"},
                            {"name", "百宝箱 " + std::to_string(s + 1)},
                            {"items", items}});
    }
    return {{"blockId", 190}, {"blockName", "百宝箱"}, {"sections", sections}};
}

} // namespace

BenchData BenchData::prepare(const QString &folder)
{
    BenchData data;
    data.folder = folder;
    data.benchPage = QString::fromLatin1(kPage);
    const QDir source(QStringLiteral(ZURMA_LS_DATA_DIR));
    QDir().mkpath(folder);
    for (const QString &name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), folder + QLatin1Char('/') + name);
    Json programmes;
    bool ok = edit(folder + QStringLiteral("/programmes.json"), [&](Json &p) { programmes = p; });
    ok = ok && edit(folder + QStringLiteral("/pages.json"), [&](Json &pages) {
        pages[kPage] = coverPage(programmes);
    });
    ok = ok && edit(folder + QStringLiteral("/tabs.json"), [&](Json &tabs) {
        tabs.push_back({{"blockId", 190}, {"blockName", "百宝箱"}, {"blockIndex", kPage}});
        // Counted after the push: with 8 tabs now in the file, benchTab is 7 and tabCount is 9.
        data.benchTab = int(tabs.size()) - 1;
        data.tabCount = int(tabs.size()) + 1; // and "我的"
    });
    ok = ok && edit(folder + QStringLiteral("/media.json"), [](Json &media) {
        for (Json &clip : media["clips"])
            clip["seconds"] = kClipSeconds;
    });
    data.ok = ok;
    return data;
}
