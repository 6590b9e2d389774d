/*
 * Spells out libmpv's option, property and command names as character arrays, which go straight
 * into the C API as const char * or through QString::fromLatin1 into a command's argument list. A
 * misspelt name still compiles; libmpv can reject it only at run time.
 */
#pragma once

// libmpv option, property and command names used by the player.
namespace mpvname {

// Options set before initialisation.
inline constexpr char kVo[] = "vo";
inline constexpr char kAo[] = "ao";
inline constexpr char kAudioDevice[] = "audio-device";
inline constexpr char kIdle[] = "idle";
inline constexpr char kKeepOpen[] = "keep-open";
inline constexpr char kTerminal[] = "terminal";
inline constexpr char kHwdec[] = "hwdec";
inline constexpr char kInputDefaultBindings[] = "input-default-bindings";

// Observed or set at run time.
inline constexpr char kTimePos[] = "time-pos";
// In seconds, as are the duration and the range bounds; the player multiplies them by 1000.
inline constexpr char kDuration[] = "duration";
inline constexpr char kPause[] = "pause";
// Also given as an option before initialisation when a volume is remembered.
inline constexpr char kVolume[] = "volume";
inline constexpr char kSpeed[] = "speed";
inline constexpr char kPlaylistPos[] = "playlist-pos";
inline constexpr char kPlaylistCount[] = "playlist-count";
inline constexpr char kIdleActive[] = "idle-active";
inline constexpr char kPausedForCache[] = "paused-for-cache";
inline constexpr char kDemuxerCacheState[] = "demuxer-cache-state";
inline constexpr char kDisplayWidth[] = "dwidth";
inline constexpr char kDisplayHeight[] = "dheight";

// Keys inside "demuxer-cache-state".
inline constexpr char kSeekableRanges[] = "seekable-ranges";
inline constexpr char kRangeStart[] = "start";
inline constexpr char kRangeEnd[] = "end";

// Commands.
inline constexpr char kSet[] = "set";
inline constexpr char kLoadFile[] = "loadfile";
inline constexpr char kReplace[] = "replace";
inline constexpr char kAppend[] = "append";
inline constexpr char kSeek[] = "seek";
inline constexpr char kAbsolute[] = "absolute";
inline constexpr char kPlaylistRemove[] = "playlist-remove";
inline constexpr char kPlaylistNext[] = "playlist-next";
inline constexpr char kPlaylistMove[] = "playlist-move";
inline constexpr char kStop[] = "stop";
// The seconds are appended to it: a start of 90500 ms becomes "start=90.500".
inline constexpr char kStartOption[] = "start=";

// Video output that draws through the render API.
inline constexpr char kVoRenderApi[] = "libmpv";

} // namespace mpvname
