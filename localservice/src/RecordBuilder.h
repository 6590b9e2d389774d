/*
 * Keeps references to a catalogue and a media library and offers const methods that return records
 * as new JSON values. Programmes and goods are passed as raw catalogue JSON, while episodes and
 * lessons come as a reference that pairs them with their programme or course.
 */
#pragma once

#include "Catalogue.h"
#include "MediaLibrary.h"

#include <nlohmann/json.hpp>

#include <string>

// Writes catalogue entries as the records the client reads.
class RecordBuilder {
public:
    using Json = nlohmann::ordered_json;

    // Both objects are kept by reference, so they must outlive the builder, and a temporary must
    // not be passed.
    RecordBuilder(const Catalogue &catalogue, const MediaLibrary &media);

    Json videoInfo(const Catalogue::EpisodeRef &ep, bool collected) const;
    Json lessonVideoInfo(const Catalogue::LessonRef &lesson, bool collected) const;
    Json eduVideoInfo(const Catalogue::LessonRef &lesson, bool bought, bool collected) const;
    Json recommendProgramme(const Json &programme) const;
    Json recommendLesson(const Catalogue::LessonRef &lesson) const;
    // Wraps one page of records; the page number and size are only copied, so the caller has to
    // cut items to the page first.
    Json resultList(Json items, long long total, long long pageNum, long long pageSize) const;
    Json playInfo(const std::string &clip) const;
    std::string playUrl(const std::string &clip, const std::string &definition) const;
    // A watch-history entry; null when the streaming id is no longer known.
    Json historyEntry(const std::string &alyId, long long playTime, const std::string &createdAt,
                      const std::string &updatedAt) const;
    Json advEntry(const std::string &id, const std::string &position, const std::string &title,
                  const std::string &descript, const std::string &skipType,
                  const std::string &itemId, const std::string &imageName, int sort) const;
    Json product(const Json &goods) const;
    Json albumCard(const Json &programme) const;
    Json searchVideo(const Catalogue::EpisodeRef &ep) const;
    Json searchProgram(const Json &programme) const;
    Json searchRecommend(const Catalogue::EpisodeRef &ep) const;
    std::string coverOf(const Json &programme) const;
    std::string durationText(const std::string &clip) const;

private:
    const Catalogue &m_catalogue;
    const MediaLibrary &m_media;
};
