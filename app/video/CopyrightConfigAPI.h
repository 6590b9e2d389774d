#pragma once

#include "network/HttpResult.h"
#include "video/RegionInfo.h"
#include "video/VideoResult.h"

// The copyright check: the user's region (asked once per process) and the
// verdict for one video.
class CopyrightConfigAPI
{
public:
    static constexpr const char *kRefusedCode = "VALID00011";

    static VideoFuture<std::shared_ptr<const RegionInfo>> getRegionInfo();
    // The raw verdict envelope.
    static VideoFuture<std::shared_ptr<const HttpResult>> getCopyrightInfo(const QString &id, int regionId);
    // True when the video may be played; a CopyrightException when it may not.
    static VideoFuture<bool> getCopyright(const QString &id);
};
