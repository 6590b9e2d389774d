/*
 * Turns JSON answers into lists of video records, handing a record's error back in place of the
 * list.
 */
#include "video/VideoReplies.h"

#include "network/ResultListWrapper.h"

namespace videoreply {

ServiceResult<VideoInfoList> resItems(const Json &body)
{
    auto page = service::record<ResultListWrapper<VideoInfo>>(body);
    if (!page.ok())
        return page.error();
    return page.value()->resItems.value_or(VideoInfoList{});
}

ServiceResult<ItemRecommendList> recommendList(const Json &body)
{
    if (!body.is_array())
        return ItemRecommendList{};
    ItemRecommendList items;
    // The first unreadable element fails the whole answer; the items read before it are dropped,
    // not returned as a partial list.
    for (const Json &element : body) {
        auto item = service::record<ItemRecommend>(element);
        if (!item.ok())
            return item.error();
        items.append(item.value());
    }
    return items;
}

} // namespace videoreply
