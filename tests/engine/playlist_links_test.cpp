/*
 * Checks how link_kind sorts a pasted link into Playlist, WatchWithList or Video, with a table of
 * links that one loop walks. Video is also the answer for what names no list to fetch: other
 * hosts, schemes other than web ones, plain text and the empty string. No row depends on another,
 * so rows can be added in any order.
 */
#include "playlist_links.h"

#include <gtest/gtest.h>

#include <string>

namespace orbek {
namespace {

// The link goes to link_kind exactly as written, blanks at its ends included, so trimming is part
// of what a row tests.
struct KindCase {
    const char* link;
    LinkKind kind;
};

TEST(LinkKind, Table) {
    using enum LinkKind;
    // A list counts only with a value and inside the query: "list=", a bare "list" and
    // "#list=PLabc" leave a watch link a Video. With a list, a non-empty v decides:
    // "v=dQw4w9WgXcQ&list=PLabc" is WatchWithList, "v=&list=PLabc" is Playlist.
    const KindCase cases[] = {
        {"https://www.youtube.com/playlist?list=PLabc", Playlist},
        {"https://youtube.com/playlist?list=PLabc&si=x", Playlist},
        {"https://m.youtube.com/playlist?list=PLabc", Playlist},
        {"https://music.youtube.com/playlist?list=OLAK5uy", Playlist},
        {"  HTTPS://WWW.YouTube.COM/Playlist?LIST=PLabc  ", Playlist},
        {"www.youtube.com/playlist?list=PLabc", Playlist},          // pasted without a scheme
        {"https://www.youtube.com/playlist?list=RDabc", Playlist},  // a Mix
        {"https://www.youtube.com/playlist?list=", Video},          // names nothing
        {"https://www.youtube.com/playlist", Video},
        {"https://www.youtube.com/@someone/videos", Playlist},
        {"https://www.youtube.com/@someone/videos/", Playlist},
        {"https://www.youtube.com/@someone/Videos?view=0", Playlist},
        {"https://www.youtube.com/channel/UC123/videos", Playlist},
        {"https://www.youtube.com/c/Name/videos", Playlist},
        {"https://www.youtube.com/user/name/videos", Playlist},
        {"https://www.youtube.com/@someone", Video},
        {"https://www.youtube.com/@someone/shorts", Video},
        {"https://www.youtube.com/channel//videos", Video},
        {"https://www.youtube.com/@/videos", Video},
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ", Video},
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLabc&index=2", WatchWithList},
        {"https://www.youtube.com/watch?list=PLabc&v=dQw4w9WgXcQ", WatchWithList},
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=RDdQw4w9WgXcQ&start_radio=1",
         WatchWithList},
        {"https://m.youtube.com/watch?v=dQw4w9WgXcQ&List=PLabc", WatchWithList},
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=", Video},
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list", Video},
        {"https://www.youtube.com/watch?list=PLabc", Playlist},  // no video named
        {"https://www.youtube.com/watch?v=&list=PLabc", Playlist},
        {"https://youtu.be/dQw4w9WgXcQ?list=PLabc", WatchWithList},
        {"https://youtu.be/dQw4w9WgXcQ", Video},
        {"https://youtu.be/dQw4w9WgXcQ?si=abc", Video},
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ#list=PLabc", Video},  // a fragment
        {"https://www.youtube.com.evil.example/playlist?list=PLabc", Video},
        {"https://example.com/playlist?list=PLabc", Video},
        {"https://example.com/@someone/videos", Video},
        {"ftp://www.youtube.com/playlist?list=PLabc", Video},
        {"https://www.youtube.com:443/playlist?list=PLabc", Playlist},
        {"", Video},
        {"not a link", Video},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const KindCase& c : cases) EXPECT_EQ(link_kind(c.link), c.kind) << c.link;
}

}  // namespace
}  // namespace orbek
