/*
 * Describes one playable stream and maps its twelve JSON keys to text members of the same names.
 */
#pragma once

#include "core/JsonRecord.h"

// One stream of the play-address list; every key is required.
struct QuroVideoClarity : JsonRecord<QuroVideoClarity>
{
    // Sizes, rates and durations are text too. Convert them before comparing or calculating: as
    // strings, "1080" sorts before "720".
    QString bitrate, definition, encrypt, playURL, streamType, fps, height, jobId, format, duration, size, width;

    static constexpr auto fields()
    {
        // Each key has the required text rule, so a number sent without quotes is not the declared
        // form. A member added above needs an entry here as well.
        return std::tuple{field("bitrate", &QuroVideoClarity::bitrate, rule::textRequired),
                          field("definition", &QuroVideoClarity::definition, rule::textRequired),
                          field("encrypt", &QuroVideoClarity::encrypt, rule::textRequired),
                          field("playURL", &QuroVideoClarity::playURL, rule::textRequired),
                          field("streamType", &QuroVideoClarity::streamType, rule::textRequired),
                          field("fps", &QuroVideoClarity::fps, rule::textRequired),
                          field("height", &QuroVideoClarity::height, rule::textRequired),
                          field("jobId", &QuroVideoClarity::jobId, rule::textRequired),
                          field("format", &QuroVideoClarity::format, rule::textRequired),
                          field("duration", &QuroVideoClarity::duration, rule::textRequired),
                          field("size", &QuroVideoClarity::size, rule::textRequired),
                          field("width", &QuroVideoClarity::width, rule::textRequired)};
    }
};
