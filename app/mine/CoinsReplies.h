#pragma once

// What the coin pages share.
namespace coinsreply {

// The page header picture, scaled by the image service.
inline constexpr const char *kHeaderSuffix = "?x-oss-process=image/resize,w_220,h_160,m_mfit/format,webp";

} // namespace coinsreply
