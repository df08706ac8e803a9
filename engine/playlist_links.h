#pragma once
// What a pasted link names: one video, a playlist, or a video seen inside a playlist.
#include <string_view>

namespace orbek {

enum class LinkKind {
    Video,          // anything else: handed on as it is today
    WatchWithList,  // a video link that also names a playlist ("watch?v=…&list=…")
    Playlist,       // a playlist or a channel's videos page, and no single video
};

// Read for YouTube's hosts only (youtube.com with or without www., m. and music., youtu.be),
// any case in the scheme, the host and the path's fixed words ("/playlist", "/watch",
// "/videos"); a parameter's name in any case, as the playlist parameters are stripped. An empty
// "list=" names nothing. A Mix ("list=RD…") is a playlist like any other: yt-dlp lists it.
LinkKind link_kind(std::string_view link);

}  // namespace orbek
