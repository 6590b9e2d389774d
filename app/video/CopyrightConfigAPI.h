#pragma once

#include "network/HttpResult.h"
#include "network/ServiceResult.h"
#include "video/RegionInfo.h"

// The copyright check: the user's region (asked once per process) and the
// verdict for one video.
class CopyrightConfigAPI
{
public:
    static constexpr const char *kRefusedCode = "VALID00011";

    static ServiceFuture<std::shared_ptr<const RegionInfo>> getRegionInfo();
    // The raw verdict envelope.
    static ServiceFuture<std::shared_ptr<const HttpResult>> getCopyrightInfo(const QString &id, int regionId);
    // True when the video may be played; a failure of the Copyright kind
    // when it may not.
    static ServiceFuture<bool> getCopyright(const QString &id);
};
