#pragma once

#include "Catalogue.h"
#include "RecordBuilder.h"
#include "UserRecord.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

// Lays a tab page out as the page record with its sections and items, for
// one viewer (reservation buttons and the member card depend on who asks).
class PageBuilder {
public:
    using Json = nlohmann::ordered_json;

    struct Viewer {
        const UserRecord *user = nullptr;
        std::function<bool(const std::string &programmeId)> reserved;
    };

    PageBuilder(const Catalogue &catalogue, const RecordBuilder &records);

    Json page(const std::string &code, const Json &definition, const Viewer &viewer) const;

private:
    Json section(const Json &definition, int blockId, const Viewer &viewer) const;
    void expandItems(const Json &definitions, Json &out, const Viewer &viewer) const;
    Json programmeItem(const Json &programme) const;
    Json lessonItem(const Catalogue::LessonRef &lesson) const;
    Json goodsItem(const Json &goods) const;
    Json explicitItem(const Json &definition) const;
    Json work(const Json &definition) const;
    Json memberCard(const Viewer &viewer) const;
    static Json emptyItem();

    const Catalogue &m_catalogue;
    const RecordBuilder &m_records;
};
