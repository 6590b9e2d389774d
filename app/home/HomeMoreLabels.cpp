/*
 * Finds a page's filter label by a case-sensitive search through a fixed table of page codes.
 */
#include "home/HomeMoreLabels.h"

#include <array>

namespace {
struct Row
{
    const char *page;
    const char *label;
};

constexpr std::array kRows{
    Row{"NEW_APP_CARTOON_PAGE", "cartoon"},
    Row{"NEW_APP_KNOWLEAGE_PAGE", "knowledge"},
    Row{"NEW_APP_GUOXUE_PAGE", "knowledgeChinesestudies"},
    Row{"NEW_APP_GUSHI_PAGE", "knowledgeStory"},
    Row{"NEW_APP_ERGE_PAGE", "knowledgeNurseryrhymes"},
    Row{"NEW_APP_YUER_PAGE", "knowledgeParenting"},
    Row{"NEW_APP_BAIKE_PAGE", "knowledgeEncyclopedia"},
    Row{"NEW_APP_MY_PAGE", "knowledgeAestheticEducation"},
    Row{"APP_HOT_PROGRAM811", "all"},
    Row{"APP_HOT_PROGRAM", "all"},
    Row{"APP_HOT_PROGRAM3", "all"},
};
} // namespace

QString HomeMoreLabels::labelForPage(const QString &pageBlockIndex)
{
    // The whole code must match, so "APP_HOT_PROGRAM811" needs its own row and is not caught by
    // "APP_HOT_PROGRAM". An unlisted or empty code falls through to the empty string.
    for (const auto &row : kRows) {
        if (pageBlockIndex == QLatin1String(row.page))
            return QString::fromLatin1(row.label);
    }
    return {};
}
