/*
 * Ties the JSON keys of an organisation's introduction to members and reading rules, and gets the
 * picture addresses out of the raw JSON on request. Most values are typed, while the video and
 * picture lists stay as JSON. Because of that, pictures() filters its entries when it is called
 * and builds a new list each time.
 */
#pragma once

#include "art/ArtNumberRule.h"
#include "core/JsonRecord.h"

#include <QStringList>

// An organisation's introduction and its environment pictures.
struct QuroArtIntroduceModel : JsonRecord<QuroArtIntroduceModel>
{
    qint64 orgId = 0;
    QString orgName;
    QString orgLogo;
    QString orgIntro;
    // This and categorySecond are required integers here, whereas QuroArtCategoryModel reads the
    // first by rule::integer and leaves the second as raw JSON.
    qint64 categoryFirst = 0;
    qint64 categorySecond = 0;
    QString categorySecondShortName;
    // The area codes are kept as text, so a leading zero would survive.
    QString addrProvinceCode;
    QString addrProvince;
    QString addrCityCode;
    QString addrCity;
    QString addrCountyCode;
    QString addrCounty;
    QString addrDetail;
    // A single text, separate from environmentPicsList; pictures() does not read it.
    QString environmentPics;
    Json environmentVideos;
    // Optional, so an unknown position stays apart from 0.0, which is a real coordinate. Callers
    // must check both values before using them.
    std::optional<double> addrLng;
    std::optional<double> addrLat;
    Json environmentPicsList;
    Json environmentVideosList;

    // The picture addresses of "environmentPicsList" (texts only).
    QStringList pictures() const
    {
        // Keeps the order and skips entries that are not texts: ["a", 5, null, "b"] gives "a" and
        // "b". The result can therefore be shorter than the JSON list, and its indexes need not
        // match.
        QStringList list;
        for (const Json &entry : environmentPicsList)
            if (entry.is_string())
                list.append(toQString(entry));
        return list;
    }

    static constexpr auto fields()
    {
        using M = QuroArtIntroduceModel;
        // Each row joins a key, a member and a rule, so a new member needs its own row. The two
        // coordinates use a rule from ArtNumberRule.h instead of the common ones.
        return std::tuple{field("orgId", &M::orgId, rule::integerRequired),
                          field("orgName", &M::orgName, rule::textRequired),
                          field("orgLogo", &M::orgLogo, rule::textRequired),
                          field("orgIntro", &M::orgIntro, rule::textRequired),
                          field("categoryFirst", &M::categoryFirst, rule::integerRequired),
                          field("categorySecond", &M::categorySecond, rule::integerRequired),
                          field("categorySecondShortName", &M::categorySecondShortName, rule::textRequired),
                          field("addrProvinceCode", &M::addrProvinceCode, rule::textRequired),
                          field("addrProvince", &M::addrProvince, rule::textRequired),
                          field("addrCityCode", &M::addrCityCode, rule::textRequired),
                          field("addrCity", &M::addrCity, rule::textRequired),
                          field("addrCountyCode", &M::addrCountyCode, rule::textRequired),
                          field("addrCounty", &M::addrCounty, rule::textRequired),
                          field("addrDetail", &M::addrDetail, rule::textRequired),
                          field("environmentPics", &M::environmentPics, rule::textRequired),
                          field("environmentVideos", &M::environmentVideos, rule::any),
                          field("addrLng", &M::addrLng, artrule::coordinate),
                          field("addrLat", &M::addrLat, artrule::coordinate),
                          field("environmentPicsList", &M::environmentPicsList, rule::any),
                          field("environmentVideosList", &M::environmentVideosList, rule::any)};
    }
};
