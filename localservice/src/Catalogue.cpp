/*
 * Loads the JSON data files once, fills in derived entries and answers lookups from memory. The
 * constructor does all the writing: it reads the files, expands episodes and lessons, adds pages,
 * and builds the indexes and album cards. Indexes hold positions or ids, which the lookups turn
 * into pointers into this object's own JSON, so results last only as long as the catalogue.
 * Lookups report a missing entry as nullptr or nullopt, while bad data stops construction with an
 * exception.
 */
#include "Catalogue.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, or the loop would never end.
void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

// 7 gives "07" and 12 gives "12"; from 100 on the number simply gets longer.
std::string twoDigits(size_t n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

using Json = nlohmann::ordered_json;

// Entries of `list` that carry every label, sorted by a numeric or text key.
std::vector<const Json *> withLabels(const Json &list, const std::vector<std::string> &labels,
                                     const std::string &order)
{
    // Holds pointers into the list, so the list must outlive the result and must not change
    // meanwhile.
    std::vector<const Json *> out;
    for (const Json &p : list) {
        const Json &own = p.at("labels");
        // With no labels asked for, all_of is true and every entry passes.
        bool all = std::all_of(labels.begin(), labels.end(), [&](const std::string &l) {
            return std::find(own.begin(), own.end(), l) != own.end();
        });
        if (all)
            out.push_back(&p);
    }
    // Both sorts run from high to low, and being stable they keep data order among equal keys. Any
    // other key leaves data order as it is.
    if (order == "playNumber")
        std::stable_sort(out.begin(), out.end(), [](const Json *a, const Json *b) {
            return a->at("playNumber").get<long long>() > b->at("playNumber").get<long long>();
        });
    else if (order == "online")
        std::stable_sort(out.begin(), out.end(), [](const Json *a, const Json *b) {
            // Compared as text, which puts the newest first for dates written year-month-day, as
            // generateAlbums writes them.
            return a->at("online").get<std::string>() > b->at("online").get<std::string>();
        });
    return out;
}

// Cartoons the generated compilations are drawn from, and how many each.
constexpr const char *kAlbumBases[] = {"p-panda", "p-panda1", "p-star", "p-dragon"};
// Four bases times 33 gives 132 generated cards on top of the programmes.
constexpr size_t kAlbumsPerBase = 33;

} // namespace

// m_base and m_routePrefix are set before the body runs because load already puts them into the
// data.
Catalogue::Catalogue(const std::filesystem::path &dataDir, std::string base, std::string routePrefix)
    : m_base(std::move(base))
    , m_routePrefix(std::move(routePrefix))
{
    m_tabs = load(dataDir / "tabs.json");
    m_pages = load(dataDir / "pages.json");
    m_programmes = load(dataDir / "programmes.json");
    m_courses = load(dataDir / "courses.json");
    m_labels = load(dataDir / "labels.json");
    m_art = load(dataDir / "art.json");
    m_mall = load(dataDir / "mall.json");
    m_rewards = load(dataDir / "rewards.json");
    m_comments = load(dataDir / "comments.json");
    m_media = load(dataDir / "media.json");
    // Must come first: addKnowledgePages and generateAlbums read the _episodes it adds, and
    // generateAlbums finds its bases through the index it fills.
    expandEpisodes();
    indexLessons();
    addKnowledgePages(load(dataDir / "knowledge-pages.json"));
    indexWorks(m_pages);
    generateAlbums();
}

Catalogue::Json Catalogue::load(const std::filesystem::path &file) const
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    // Parsing runs with exceptions off and returns a discarded value on bad input, so the error
    // thrown below can name the file.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded())
        throw std::runtime_error("not valid JSON: " + file.string());
    substitute(doc);
    return doc;
}

// Walks the whole tree and changes string values only; object keys keep their text.
void Catalogue::substitute(Json &value) const
{
    if (value.is_string()) {
        auto &s = value.get_ref<std::string &>();
        if (s.find("${") != std::string::npos) {
            replaceAll(s, "${BASE}", m_base);
            replaceAll(s, "${ROUTE}", m_routePrefix);
        }
    } else if (value.is_structured()) {
        for (auto &item : value)
            substitute(item);
    }
}

std::string Catalogue::image(const std::string &name) const
{
    // No name means no picture; without this the result would be an address ending in "/.png".
    if (name.empty())
        return {};
    return m_base + "/media/img/" + name + ".png";
}

std::string Catalogue::skipCode(const std::string &symbol)
{
    if (symbol == "programme")
        return kProgrammeSkip;
    if (symbol == "knowledge")
        return kKnowledgeSkip;
    if (symbol == "h5")
        return kH5Skip;
    if (symbol == "babyshow")
        return kBabyShowSkip;
    return symbol;  // "vantrel", "" or a code given as is
}

void Catalogue::expandEpisodes()
{
    for (size_t p = 0; p < m_programmes.size(); ++p) {
        Json &prog = m_programmes[p];
        const std::string id = prog.at("id").get<std::string>();
        // Keeps the position rather than a pointer; m_programmes must not be reordered afterwards.
        m_programmeIndex[id] = p;
        Json episodes = Json::array();
        const Json &names = prog.at("episodes");
        for (size_t i = 0; i < names.size(); ++i) {
            Json ep;
            // Numbers start at 1: the second episode of "p-star" becomes "p-star-e02" with the
            // streaming id "aly-p-star-e02".
            ep["id"] = id + "-e" + twoDigits(i + 1);
            ep["title"] = "第" + std::to_string(i + 1) + "集 " + names[i].get<std::string>();
            ep["descript"] = prog.at("desc");
            ep["alyId"] = "aly-" + id + "-e" + twoDigits(i + 1);
            ep["markSort"] = static_cast<int>(i + 1);
            ep["category"] = "OFFICIAL";
            episodes.push_back(ep);
        }
        Json extras = Json::array();
        // Each programme also gets two made-up extras, "-x01" and "-x02", built from its own title
        // and description.
        for (size_t i = 0; i < 2; ++i) {
            Json ep;
            ep["id"] = id + "-x" + twoDigits(i + 1);
            ep["title"] = std::string(i == 0 ? "幕后花絮 " : "精彩片段 ") + prog.at("title").get<std::string>();
            ep["descript"] = prog.at("desc");
            ep["alyId"] = "aly-" + id + "-x" + twoDigits(i + 1);
            ep["markSort"] = static_cast<int>(i + 1);
            ep["category"] = "EASTER_EGG";
            extras.push_back(ep);
        }
        // Added only once names is no longer needed: ordered_json keeps members in a vector, so a
        // new key can move the others and leave that reference dangling.
        prog["_episodes"] = episodes;
        prog["_extras"] = extras;
        for (const char *list : {"_episodes", "_extras"}) {
            const Json &eps = prog[list];
            for (size_t i = 0; i < eps.size(); ++i) {
                std::string epId = eps[i]["id"].get<std::string>();
                // One number holds both list and position: extras start at 1000, so "-x02" is
                // stored as 1001 and the third episode as 2. This works while a programme has
                // fewer than 1000 episodes.
                m_episodeIndex[epId] = {p, (std::string(list) == "_extras" ? 1000 : 0) + i};
                m_alyToEpisode[eps[i]["alyId"].get<std::string>()] = epId;
            }
        }
    }
}

void Catalogue::indexLessons()
{
    for (size_t c = 0; c < m_courses.size(); ++c) {
        Json &lessons = m_courses[c].at("lessons");
        for (size_t i = 0; i < lessons.size(); ++i) {
            Json &l = lessons[i];
            std::string id = l.at("id").get<std::string>();
            // Drops the first two characters of the id and puts "kv" in their place, so "ab012"
            // gives "kv012" and "aly-kv012". An id of two characters or fewer is used whole.
            // Lesson ids that differ only in those two characters would share a video id.
            std::string digits = id.size() > 2 ? id.substr(2) : id;
            l["itemId"] = "kv" + digits;
            l["alyId"] = "aly-kv" + digits;
            m_lessonIndex[id] = {c, i};
            m_videoToLesson[l["itemId"].get<std::string>()] = id;
            m_alyToLesson[l["alyId"].get<std::string>()] = id;
        }
    }
}

void Catalogue::addKnowledgePages(const Json &pages)
{
    for (const Json &knowledge : pages) {
        std::vector<std::string> labels;
        for (const auto &l : knowledge.at("labels"))
            labels.push_back(l.get<std::string>());
        // Programmes must carry all of the page's labels; with no match the banner is simply left
        // with an empty item list.
        auto progs = programmesWith(labels);
        Json banner;
        banner["code"] = knowledge.at("bannerCode");
        banner["name"] = knowledge.at("name").get<std::string>() + "推荐";
        banner["items"] = Json::array();
        for (const Json *p : progs) {
            Json item;
            item["title"] = p->at("title");
            item["desc"] = p->at("desc");
            item["image"] = knowledge.at("banner");
            item["skip"] = "programme";
            // Opens the first episode, so each programme needs at least one.
            item["detailId"] = p->at("_episodes")[0]["id"];
            banner["items"].push_back(item);
        }
        Json grid;
        grid["code"] = "NEW_APP_CHOICE_BLOCK";
        grid["name"] = knowledge.at("name").get<std::string>() + "精选";
        // The grid stores a query with the labels instead of a list of programmes, unlike the
        // banner, whose items are fixed here.
        grid["items"] = Json::array({Json{{"query", Json{{"labels", knowledge.at("labels")}}}}});
        Json page;
        page["blockId"] = knowledge.at("blockId");
        page["blockName"] = knowledge.at("name");
        page["sections"] = Json::array({banner, grid});
        // Replaces a page already loaded under the same code.
        m_pages[knowledge.at("code").get<std::string>()] = page;
    }
}

// Works can sit at any depth of a page, so the whole tree is searched. A work without a clip gets
// "clip-a", and if an id appears twice the later one wins.
void Catalogue::indexWorks(const Json &value)
{
    if (value.is_object()) {
        if (value.contains("works"))
            for (const Json &w : value.at("works"))
                m_workClips["aly-work-" + w.at("id").get<std::string>()] = w.value("clip", "clip-a");
        for (const auto &item : value)
            indexWorks(item);
    } else if (value.is_array()) {
        for (const auto &item : value)
            indexWorks(item);
    }
}

const Catalogue::Json *Catalogue::page(const std::string &code) const
{
    auto it = m_pages.find(code);
    return it == m_pages.end() ? nullptr : &*it;
}

const Catalogue::Json *Catalogue::programme(const std::string &id) const
{
    auto it = m_programmeIndex.find(id);
    return it == m_programmeIndex.end() ? nullptr : &m_programmes[it->second];
}

// Undoes the numbering of expandEpisodes: 1001 is entry 1 of _extras, 2 is entry 2 of _episodes.
std::optional<Catalogue::EpisodeRef> Catalogue::episode(const std::string &id) const
{
    auto it = m_episodeIndex.find(id);
    if (it == m_episodeIndex.end())
        return std::nullopt;
    const Json &prog = m_programmes[it->second.first];
    size_t i = it->second.second;
    const Json &ep = i >= 1000 ? prog.at("_extras")[i - 1000] : prog.at("_episodes")[i];
    return EpisodeRef{&prog, &ep};
}

std::optional<Catalogue::EpisodeRef> Catalogue::episodeByAly(const std::string &alyId) const
{
    auto it = m_alyToEpisode.find(alyId);
    return it == m_alyToEpisode.end() ? std::nullopt : episode(it->second);
}

// Tries the id as an episode, then as a programme, and last as a streaming id.
std::optional<Catalogue::EpisodeRef> Catalogue::episodeOrProgramme(const std::string &id) const
{
    if (auto ep = episode(id))
        return ep;
    if (const Json *prog = programme(id))
        return EpisodeRef{prog, &prog->at("_episodes")[0]};
    return episodeByAly(id);
}

std::optional<Catalogue::LessonRef> Catalogue::lesson(const std::string &knowledgeId) const
{
    auto it = m_lessonIndex.find(knowledgeId);
    if (it == m_lessonIndex.end())
        return std::nullopt;
    const Json &course = m_courses[it->second.first];
    return LessonRef{&course, &course.at("lessons")[it->second.second]};
}

std::optional<Catalogue::LessonRef> Catalogue::lessonByVideo(const std::string &itemId) const
{
    auto it = m_videoToLesson.find(itemId);
    return it == m_videoToLesson.end() ? std::nullopt : lesson(it->second);
}

std::optional<Catalogue::LessonRef> Catalogue::lessonByAly(const std::string &alyId) const
{
    auto it = m_alyToLesson.find(alyId);
    return it == m_alyToLesson.end() ? std::nullopt : lesson(it->second);
}

// The clip belongs to the programme or course, so all episodes of one programme, extras included,
// play the same clip. Works are tried last and have a clip each.
std::optional<std::string> Catalogue::clipForAly(const std::string &alyId) const
{
    if (auto ep = episodeByAly(alyId))
        return ep->programme->at("clip").get<std::string>();
    if (auto l = lessonByAly(alyId))
        return l->course->at("clip").get<std::string>();
    if (auto it = m_workClips.find(alyId); it != m_workClips.end())
        return it->second;
    return std::nullopt;
}

const Catalogue::Json *Catalogue::goods(const std::string &id) const
{
    // A plain scan where the first match wins. The id in the data must be a string, as a JSON
    // number never equals one.
    for (const Json &g : m_mall.at("goods"))
        if (g.at("id") == id)
            return &g;
    return nullptr;
}

const Catalogue::Json *Catalogue::org(long long orgId) const
{
    for (const Json &o : m_art.at("orgs"))
        if (o.at("orgId").get<long long>() == orgId)
            return &o;
    return nullptr;
}

std::vector<const Catalogue::Json *> Catalogue::programmesWith(const std::vector<std::string> &labels,
                                                               const std::string &order) const
{
    return withLabels(m_programmes, labels, order);
}

std::vector<const Catalogue::Json *> Catalogue::albumsWith(const std::vector<std::string> &labels,
                                                           const std::string &order) const
{
    return withLabels(m_albums, labels, order);
}

// A compilation has what an album card reads: title, description, type,
// labels, cover, popularity, date and the episode it opens (the first of
// its programme, so every card plays).
void Catalogue::generateAlbums()
{
    // Copies the programmes with their _episodes already in place, so the cards can open an
    // episode. Later changes to m_programmes would not reach the copies.
    m_albums = m_programmes;
    for (size_t n = 0; n < kAlbumsPerBase; ++n) {
        // The bases form the inner loop, so in data order the cartoons alternate instead of coming
        // in blocks of 33.
        for (const char *id : kAlbumBases) {
            const Json *base = programme(id);
            if (!base)
                throw std::runtime_error(std::string("album base missing: ") + id);
            Json album;
            album["id"] = "album-" + std::string(id) + "-" + twoDigits(n + 1);
            album["title"] = base->at("title").get<std::string>() + " 精选合辑" + twoDigits(n + 1);
            album["desc"] = base->at("desc");
            album["videoType"] = base->at("videoType");
            album["labels"] = base->at("labels");
            // Falls with each round: a base with 1000 plays gives 500 for the first compilation
            // and 1000 / 34 = 29 for the last. Starting at 2 keeps compilations below their base
            // when sorted by plays.
            album["playNumber"] = base->at("playNumber").get<long long>() / static_cast<long long>(n + 2);
            // Spreads the dates over the year: n = 0 gives 2022-01-01 and n = 32 gives 2022-09-05.
            // Days stop at 28, so the date exists in every month.
            album["online"] = "2022-" + twoDigits(n % 12 + 1) + "-" + twoDigits(n % 28 + 1);
            album["cover"] = base->at("cover");
            album["_episodes"] = Json::array({Json{{"id", base->at("_episodes")[0].at("id")}}});
            m_albums.push_back(album);
        }
    }
}
