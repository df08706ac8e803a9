#pragma once
// Listing a playlist without downloading it: yt-dlp's flat listing, one JSON object a line, and
// the reading of one such line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbek {

// The fields printed for each entry: a JSON object of those that are known (yt-dlp leaves out
// the empty ones). A JSON line keeps a title's tabs and line breaks inside its own line.
inline constexpr std::string_view LISTING_TEMPLATE =
    "%(.{playlist_index,id,title,duration,availability,url,ie_key,playlist_title,"
    "playlist_count})j";

// After the tool and the cookie options: the flat listing of link ("--" before it).
std::vector<std::string> listing_arguments(const std::string& link);

struct PlaylistEntry {
    long index = 0;  // playlist_index, from 1; 0 when yt-dlp gave none
    std::string id;
    std::string title;               // empty when the entry has none
    std::optional<double> duration;  // seconds
    std::string availability;        // yt-dlp's word ("public", "private", …) or empty
    std::string url;
    std::string extractor;  // ie_key ("Youtube", "Generic", …)
    std::string playlist_title;
    long playlist_count = 0;  // 0 when unknown
    // yt-dlp's words for why the entry cannot be downloaded ("[Private video]"), or empty.
    std::string unavailable;
};

// One line of the listing's output: an entry, or nothing for any other line (warnings, errors,
// a line that is not a JSON object of the expected fields). A title yt-dlp gives as one of its
// placeholders ("[Private video]", "[Deleted video]", "[Unavailable video]"), availability
// "private" or the want of a web link marks the entry unavailable.
std::optional<PlaylistEntry> read_listing_line(std::string_view line);

// What to download for an entry: a YouTube entry's watch link made from its id, else the
// entry's own URL when it is an http or https link (the generic extractor's entries have no
// YouTube id). Empty otherwise: such an entry is marked unavailable ("no web link to
// download").
std::string entry_link(const PlaylistEntry& entry);

// A folder's name made safe as yt-dlp's --restrict-filenames makes the downloads' names (the
// text given already in Unicode's compatibility composition, NFKC, which the caller's toolkit
// does): accented Latin letters by their plain ones, other characters beyond ASCII letters,
// digits and ".-_+=@%~" become "_" (a run of the same one), none of those at either end. As a
// folder's name also: no dot at the end, "_" after a Windows device name, "_" for a name left
// empty, at most 240 bytes.
std::string restricted_name(std::string_view nfkc_utf8);

}  // namespace orbek
