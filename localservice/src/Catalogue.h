#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The programme catalogue read from the data folder: programmes with their
// episodes, courses with their lessons, page layouts, labels, art
// organisations, mall goods and reward settings. Read-only after loading.
class Catalogue {
public:
    using Json = nlohmann::ordered_json;

    struct EpisodeRef {
        const Json *programme = nullptr;
        const Json *episode = nullptr;
    };
    struct LessonRef {
        const Json *course = nullptr;
        const Json *lesson = nullptr;
    };

    static constexpr const char *kProgrammeSkip = "8b761d9f05584d9ebca72c84906dd333";
    static constexpr const char *kKnowledgeSkip = "71b5fe70f17943f99d1e8c9f94a66655";
    static constexpr const char *kH5Skip = "35eb8339f34b4531b7238a23b55f0418";
    static constexpr const char *kBabyShowSkip = "5a278eda9b1d4dfbbbcda00b81f0492d";

    // base: "http://127.0.0.1:PORT"; routePrefix: "quro://HOST/". Throws on bad data.
    Catalogue(const std::filesystem::path &dataDir, std::string base, std::string routePrefix);

    const std::string &base() const { return m_base; }
    std::string image(const std::string &name) const;
    std::string route(const std::string &path) const { return m_routePrefix + path; }
    static std::string skipCode(const std::string &symbol);

    const Json &tabs() const { return m_tabs; }
    const Json *page(const std::string &code) const;
    const Json &programmes() const { return m_programmes; }
    const Json *programme(const std::string &id) const;
    std::optional<EpisodeRef> episode(const std::string &id) const;
    std::optional<EpisodeRef> episodeByAly(const std::string &alyId) const;
    // A programme id stands for its first episode.
    std::optional<EpisodeRef> episodeOrProgramme(const std::string &id) const;
    const Json &courses() const { return m_courses; }
    std::optional<LessonRef> lesson(const std::string &knowledgeId) const;
    std::optional<LessonRef> lessonByVideo(const std::string &itemId) const;
    std::optional<LessonRef> lessonByAly(const std::string &alyId) const;
    // The clip behind a streaming id (episodes, lessons and activity works).
    std::optional<std::string> clipForAly(const std::string &alyId) const;

    const Json &labels() const { return m_labels; }
    const Json &art() const { return m_art; }
    const Json &mall() const { return m_mall; }
    const Json &rewards() const { return m_rewards; }
    const Json &comments() const { return m_comments; }
    const Json &media() const { return m_media; }
    const Json *goods(const std::string &id) const;
    const Json *org(long long orgId) const;

    // Programmes that carry every label, sorted by a key ("playNumber",
    // "online") or in data order for an empty key.
    std::vector<const Json *> programmesWith(const std::vector<std::string> &labels,
                                             const std::string &order = {}) const;
    // Album cards of the label filter: every programme plus generated
    // compilations of the cartoons (enough for several pages), filtered and
    // sorted as programmesWith.
    std::vector<const Json *> albumsWith(const std::vector<std::string> &labels,
                                         const std::string &order = {}) const;

private:
    Json load(const std::filesystem::path &file) const;
    void substitute(Json &value) const;
    void expandEpisodes();
    void indexLessons();
    void addKnowledgePages(const Json &pages);
    void indexWorks(const Json &value);
    void generateAlbums();

    std::string m_base;
    std::string m_routePrefix;
    Json m_tabs, m_pages, m_programmes, m_courses, m_labels, m_art, m_mall, m_rewards, m_comments,
        m_media, m_albums;
    std::map<std::string, size_t> m_programmeIndex;
    std::map<std::string, std::pair<size_t, size_t>> m_episodeIndex;
    std::map<std::string, std::string> m_alyToEpisode;
    std::map<std::string, std::pair<size_t, size_t>> m_lessonIndex;
    std::map<std::string, std::string> m_videoToLesson;
    std::map<std::string, std::string> m_alyToLesson;
    std::map<std::string, std::string> m_workClips;
};
