#pragma once

#include "RouteTable.h"
#include "ServiceContext.h"

// Video details, episode lists, copyright, play addresses, favourites,
// watch progress, comments, coin balance and course orders.
class VideoEndpoints {
public:
    explicit VideoEndpoints(ServiceContext &ctx);
    void addTo(RouteTable &table);

private:
    Reply detail(RequestContext &c);
    Reply episodes(RequestContext &c);
    Reply region(RequestContext &c);
    Reply copyright(RequestContext &c);
    Reply watchEveryDay(RequestContext &c);
    Reply earlierSeasons(RequestContext &c);
    Reply lessons(RequestContext &c);
    Reply lessonRecommend(RequestContext &c);
    Reply lessonVideo(RequestContext &c);
    Reply lessonDetail(RequestContext &c);
    Reply playAddresses(RequestContext &c);
    // The clarities every programme is offered in, lowest first.
    Reply clarities(RequestContext &c);
    Reply playUrl(RequestContext &c);
    Reply collect(RequestContext &c);
    Reply progress(RequestContext &c);
    Reply balance(RequestContext &c);
    // A code for the next coin order, sent to the user's phone.
    Reply sendOrderCode(RequestContext &c);
    Reply order(RequestContext &c);
    Reply barrage(RequestContext &c);
    bool collected(const RequestContext &c, const std::string &id) const;

    ServiceContext &m_ctx;
};
