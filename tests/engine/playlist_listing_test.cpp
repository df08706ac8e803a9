/*
 * Checks the way from a playlist link to entries that can be queued: the arguments for yt-dlp's
 * flat listing, the reading of its output line by line, and the link and folder name made from the
 * result. A line becomes an entry only if it is a whole JSON object that names an id or a url;
 * other output gives an empty optional. An entry that cannot be downloaded is still returned, with
 * the reason in its unavailable field. The samples are literals, but for one recorded listing read
 * from the folder ORBEK_RECORDED_DIR.
 */
#include "playlist_listing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace orbek {
namespace {

// The sample link begins with "-" because yt-dlp would read it as an option if the "--" before it
// were missing.
TEST(PlaylistListing, ArgumentsEndWithTheLinkAfterADoubleDash) {
    const auto args = listing_arguments("-not-an-option");
    // Stops the test here on a wrong count, since the lines below index up to args[4].
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], "--flat-playlist");
    EXPECT_EQ(args[1], "--print");
    EXPECT_EQ(args[2], LISTING_TEMPLATE);
    EXPECT_EQ(args[3], "--");
    EXPECT_EQ(args[4], "-not-an-option");
}

TEST(PlaylistListing, ReadsAYoutubeEntry) {
    const auto e = read_listing_line(
        R"({"playlist_index": 3, "id": "dQw4w9WgXcQ", "title": "Tab\there \u00e9 \ud83d\ude00 \"q\"",)"
        R"( "duration": 212.0, "availability": "public", "url": "https://www.youtube.com/watch?v=dQw4w9WgXcQ",)"
        R"( "ie_key": "Youtube", "playlist_title": "My list", "playlist_count": 40})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->index, 3);
    EXPECT_EQ(e->id, "dQw4w9WgXcQ");
    EXPECT_EQ(e->title, "Tab\there \xc3\xa9 \xf0\x9f\x98\x80 \"q\"");
    ASSERT_TRUE(e->duration);
    EXPECT_DOUBLE_EQ(*e->duration, 212.0);
    EXPECT_EQ(e->playlist_title, "My list");
    EXPECT_EQ(e->playlist_count, 40);
    EXPECT_EQ(e->unavailable, "");
    EXPECT_EQ(entry_link(*e), "https://www.youtube.com/watch?v=dQw4w9WgXcQ");
}

TEST(PlaylistListing, MarksUnavailableEntries) {
    struct Case {
        const char* line;
        const char* unavailable;
    };
    // A bracketed marker counts only as the whole title: "About [Private video] things" stays
    // available. Of the availability values, "private" marks an entry, while "subscriber_only"
    // does not.
    const Case cases[] = {
        {R"({"id": "aaaaaaaaaaa", "title": "[Private video]", "ie_key": "Youtube"})",
         "[Private video]"},
        {R"({"id": "aaaaaaaaaaa", "title": "[Deleted video]", "ie_key": "Youtube"})",
         "[Deleted video]"},
        {R"({"id": "aaaaaaaaaaa", "title": "Secret", "availability": "private"})", "private"},
        {R"({"id": "aaaaaaaaaaa", "title": "Members", "availability": "subscriber_only"})", ""},
        {R"({"id": "aaaaaaaaaaa", "title": "About [Private video] things"})", ""},
    };
    for (const Case& c : cases) {
        const auto e = read_listing_line(c.line);
        ASSERT_TRUE(e) << c.line;
        EXPECT_EQ(e->unavailable, c.unavailable) << c.line;
    }
}

TEST(PlaylistListing, MissingFieldsAndOtherSites) {
    // No title, no duration, no index: still an entry.
    auto e = read_listing_line(R"({"id": "abcdefghijk", "ie_key": "Youtube"})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->title, "");
    EXPECT_FALSE(e->duration);
    EXPECT_EQ(e->index, 0);
    EXPECT_EQ(entry_link(*e), "https://www.youtube.com/watch?v=abcdefghijk");
    // The generic extractor's entries are queued by their own URL.
    e = read_listing_line(
        R"({"playlist_index": 1, "title": "Episode 1", "url": "http://127.0.0.1:8000/e1.mp4", "ie_key": "Generic", "id": "e1"})");
    ASSERT_TRUE(e);
    EXPECT_EQ(entry_link(*e), "http://127.0.0.1:8000/e1.mp4");
    // Only web links go on: a page may name a file, a search or another of yt-dlp's schemes.
    for (const char* url : {"file:///etc/passwd", "ytsearch5:anything", "HTTP:x", "-x"}) {
        // The object is put together by hand, so a url added to the loop must hold no quote or
        // backslash, or the line would no longer be valid JSON.
        e = read_listing_line(std::string(R"({"title": "t", "ie_key": "Generic", "url": ")") + url +
                              "\"}");
        ASSERT_TRUE(e) << url;
        // The entry itself is kept: the refusal shows as an empty link together with a reason.
        EXPECT_EQ(entry_link(*e), "") << url;
        EXPECT_EQ(e->unavailable, "no web link to download") << url;
    }
    // The scheme is matched in either case and the link kept as written, whereas "HTTP:x" above
    // fails although its scheme is a web one.
    e = read_listing_line(R"({"title": "t", "url": "HTTPS://Example.com/v"})");
    ASSERT_TRUE(e);
    EXPECT_EQ(entry_link(*e), "HTTPS://Example.com/v");
    EXPECT_EQ(e->unavailable, "");
    // An id that is no YouTube id is not made into a watch link.
    e = read_listing_line(
        R"({"id": "x/../y", "url": "https://example.com/v/1", "ie_key": "Youtube"})");
    ASSERT_TRUE(e);
    EXPECT_EQ(entry_link(*e), "https://example.com/v/1");
}

TEST(PlaylistListing, OtherLinesAreNoEntries) {
    const char* lines[] = {
        "",
        "WARNING: [youtube:tab] YouTube said: INFO - 2 unavailable videos are hidden",
        "ERROR: [youtube:tab] PLx: The playlist does not exist.",
        "{}",
        R"({"title": "neither id nor url"})",
        R"({"id": "abc", "title": "cut off)",
        R"({"id": "abc"} trailing)",
        R"({"id": "abc", "title": "bad \x escape"})",
        R"({"id": "abc", "title": "lone \ud800 surrogate"})",
        R"({"id": "abc",})",
        "[download] Downloading item 3 of 40",
    };
    // Near misses matter most here: a trailing comma, text after the closing brace or a lone
    // surrogate rejects the whole line instead of yielding half an entry.
    for (const char* line : lines) EXPECT_FALSE(read_listing_line(line)) << line;
    // Nested values are passed over; numbers as text become the id.
    const auto e = read_listing_line(
        R"({"id": 12345, "thumbnails": [{"url": "x", "h": [1, 2]}], "duration": null, "title": "t"})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, "12345");
    EXPECT_FALSE(e->duration);
}

TEST(PlaylistListing, RecordedFeedListing) {
    // yt-dlp's generic extractor on an RSS feed: no id, no extractor key, the URL carries the
    // guid yt-dlp smuggles along.
    std::ifstream in(std::string(ORBEK_RECORDED_DIR) + "/playlist_feed.txt");
    // Without this a missing recording would show up only as a wrong entry count.
    ASSERT_TRUE(in);
    std::vector<PlaylistEntry> entries;
    int others = 0;
    for (std::string line; std::getline(in, line);) {
        if (auto e = read_listing_line(line))
            entries.push_back(*e);
        else
            ++others;
    }
    // Guards the indexing up to entries[2] below.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(others, 1);  // the generic extractor's warning
    EXPECT_EQ(entries[0].title, "Episode One");
    ASSERT_TRUE(entries[0].duration);
    EXPECT_DOUBLE_EQ(*entries[0].duration, 65.0);
    // The fragment has to survive, as yt-dlp reads its smuggled data back from it; here it decodes
    // to {"force_videoid": "ep-1"}.
    EXPECT_EQ(entry_link(entries[0]),
              "http://127.0.0.1:8000/clip/one.mp4"
              "#__youtubedl_smuggle=%7B%22force_videoid%22%3A+%22ep-1%22%7D");
    EXPECT_FALSE(entries[1].duration);
    EXPECT_EQ(entry_link(entries[2]), "http://127.0.0.1:8000/clip/index.html");
    for (const PlaylistEntry& e : entries) {
        EXPECT_EQ(e.playlist_title, "E2E Feed: Episodes");
        EXPECT_EQ(e.playlist_count, 3);
        EXPECT_EQ(e.unavailable, "");
    }
    EXPECT_EQ(entries[2].index, 3);
}

TEST(RestrictedName, AsYtDlpRestrictsFileNames) {
    // Expected values are yt-dlp's own sanitize_filename(text, restricted=True).
    struct Case {
        const char* text;
        const char* name;
    };
    // Some plain letters are written as escapes, such as \x63 for "c", because a hex escape would
    // otherwise swallow a following letter that is also a hex digit. A colon turns into "_-", so
    // "x:y" gives "x_-y", but between digits into "_", so "1:23:45" gives "1_23_45".
    const Case cases[] = {
        {"My Playlist", "My_Playlist"},
        {"Best of 2024: Live!", "Best_of_2024_-_Live"},
        {"  --\xc3\x9cn\xc3\xaf\x63\xc3\xb6\x64\xc3\xa9 Stra\xc3\x9f\x65--  ", "Unicode_Strasse"},
        {"a/b\\c|d", "a_b_c_d"},
        {"Talk 1:23:45 part", "Talk_1_23_45_part"},
        {"\"quoted\" ?why?", "quoted_why"},
        {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "_"},
        {"Mix - Artist (Official)", "Mix_-_Artist_Official"},
        {"-dash start", "-dash_start"},
        {"a  __  b", "a____b"},
        {"\xc5\x92uvre & \xc3\x86ther", "OEuvre_AEther"},
        {"x:y", "x_-y"},
        // As a folder: nothing that names another folder or a device.
        {"..", "_"},
        {"...", "_"},
        {"../../etc", ".._.._etc"},
        {"Vol. 2.", "Vol._2"},
        {"CON", "CON_"},
        {"nul.txt", "nul.txt_"},
        {"COM1", "COM1_"},
        {"COM10", "COM10"},
        {"", "_"},
    };
    for (const Case& c : cases) EXPECT_EQ(restricted_name(c.text), c.name) << c.text;
    // A long name is cut: 300 letters come back as 240, below the 255 bytes that common file
    // systems allow for one name.
    EXPECT_EQ(restricted_name(std::string(300, 'a')).size(), 240u);
}

}  // namespace
}  // namespace orbek
