/*
 * Holds one list of request paths and marks each in the route table through acceptLiteralSign; the
 * list is a local static, built on first use and shared by later calls.
 */
#include "NativeWindowEndpoints.h"

const std::vector<std::string> &NativeWindowEndpoints::paths()
{
    static const std::vector<std::string> list = {
        "/mer/getKnowledgeDetails/v1",
        "/common/queryKnowledgeResItems",
        "/common/queryKnowledgeRecommend",
        "/common/queryResItemDetail/v2",
        "/common/queryResItems",
        "/act/ActItemBarrageController/getBarrageList",
        "/aly/getPlayAddressList",
        "/mes/queryMesUserInfo",
        "/urm/purchaseTicket",
    };
    return list;
}

void NativeWindowEndpoints::addTo(RouteTable &table)
{
    for (const std::string &path : paths())
        table.acceptLiteralSign(path);
}
