// The attempt ladder of an edition, built once per edition against its table (ladder_table.h:
// its cookie setting, its own cookie cases, its full ladders and its attempt counts).
#include <string>
#include <utility>
#include <vector>

#include "ladder_table.h"
#include "link_cleaning.h"

namespace orbek::ladder_test {
namespace {

using Ladder = LadderTest<LadderTable>;
using Choice = LadderTable::Choice;

// Both editions take Firefox's cookies by default.
const Args FIREFOX{"--cookies-from-browser", "firefox"};

// The ladder of a video by the quality's text: "4K" and "1080" by their prefix, which is
// case-sensitive and must come first; anything else is Best.
const struct {
    const char* text;
    Quality ladder;
} QUALITIES[] = {
    {"Best", Quality::Best},   {"4K (2160p)", Quality::K4}, {"4K", Quality::K4},
    {"1080p", Quality::P1080}, {"1080", Quality::P1080},    {"720p", Quality::Best},
    {"", Quality::Best},       {"best", Quality::Best},     {"4k (2160p)", Quality::Best},
    {" 1080p", Quality::Best},
};

std::string trace(const Place& place, const std::string& what, const char* quality, bool forced) {
    return place.link + std::string(" into ") + place.out_dir + ", " + what + ", quality '" +
           quality + "', forced " + (forced ? "on" : "off");
}

TEST_F(Ladder, VideoLaddersMatchTheirFullTables) {
    for (const Place& place : PLACES) {
        for (const auto& c : cookie_cases()) {
            for (const auto& q : QUALITIES) {
                for (bool forced : {false, true}) {
                    SCOPED_TRACE(trace(place, c.what, q.text, forced));
                    const AttemptLadder got =
                        LadderTable::build(place.link, "video", q.text, place.out_dir, c.choice,
                                           c.cookies_txt, false, true, forced);
                    expect_ladders_equal(got.attempts,
                                         LadderTable::video_ladder(
                                             q.ladder, {place.out_dir, false, forced, c.expected}));
                    EXPECT_EQ(got.cleaned_link, CLEAN);
                }
            }
        }
    }
}

TEST_F(Ladder, AttemptCounts) {
    for (const Place& place : PLACES) {
        for (const Count& c : LadderTable::counts()) {
            SCOPED_TRACE(std::string(place.out_dir) + ", " + c.mode + " " + c.quality);
            EXPECT_EQ(LadderTable::build(place.link, c.mode, c.quality, place.out_dir, Choice{}, "",
                                         false, true, false)
                          .attempts.size(),
                      c.with_cookies);
            EXPECT_EQ(LadderTable::build(place.link, c.mode, c.quality, place.out_dir,
                                         LadderTable::off(), missing_file(), false, true, false)
                          .attempts.size(),
                      c.without);
        }
    }
}

// A request that sets no more than the link, the mode, the quality and the folder strips the
// playlist and takes Firefox's cookies.
TEST_F(Ladder, DefaultRequestGivesTheCookiedLadderOf1080) {
    std::vector<Place> places(std::begin(PLACES), std::end(PLACES));
    places.push_back(
        {"  https://music.youtube.com/watch?v=dQw4w9WgXcQ&list=RDAMVM&index=2 ", "/srv/media"});
    for (const Place& place : places) {
        SCOPED_TRACE(place.link);
        DownloadRequest request;
        request.url = place.link;
        request.mode = "video";
        request.quality = "1080p";
        request.out_dir = place.out_dir;
        const AttemptLadder got = build_attempts(request);
        expect_ladders_equal(
            got.attempts,
            LadderTable::video_ladder(Quality::P1080, {place.out_dir, false, false, FIREFOX}));
        EXPECT_EQ(got.cleaned_link, CLEAN);
    }
}

TEST_F(Ladder, AudioIsOneAttemptWhateverTheQuality) {
    for (const Place& place : PLACES) {
        for (const auto& c : cookie_cases()) {
            for (const char* quality : {"Best", "4K (2160p)", "1080p"}) {
                for (bool forced : {false, true}) {
                    for (bool ipv4 : {false, true}) {
                        SCOPED_TRACE(trace(place, c.what, quality, forced) +
                                     (ipv4 ? ", IPv4" : ""));
                        const AttemptLadder got =
                            LadderTable::build(place.link, "audio", quality, place.out_dir,
                                               c.choice, c.cookies_txt, ipv4, true, forced);
                        ASSERT_EQ(got.attempts.size(), 1u);
                        EXPECT_EQ(got.attempts[0],
                                  attempt(base_args(place.out_dir, ipv4), c.expected, AUDIO_TAIL));
                        EXPECT_EQ(got.cleaned_link, CLEAN);
                    }
                }
            }
        }
    }
}

TEST_F(Ladder, ForceIpv4FollowsPngBeforeCookies) {
    for (const Place& place : PLACES) {
        for (const auto& c : cookie_cases()) {
            SCOPED_TRACE(std::string(place.link) + ", " + c.what);
            const AttemptLadder video =
                LadderTable::build(place.link, "video", "Best", place.out_dir, c.choice,
                                   c.cookies_txt, true, true, false);
            expect_ladders_equal(
                video.attempts,
                LadderTable::video_ladder(Quality::Best, {place.out_dir, true, false, c.expected}));
            const AttemptLadder audio =
                LadderTable::build(place.link, "audio", "Best", place.out_dir, c.choice,
                                   c.cookies_txt, true, true, false);
            ASSERT_EQ(audio.attempts.size(), 1u);
            for (const AttemptLadder* ladder : {&video, &audio}) {
                for (const Args& a : ladder->attempts) {
                    ASSERT_GT(a.size(), 23u);
                    EXPECT_EQ(a[20], "png");
                    EXPECT_EQ(a[21], "--force-ipv4");
                    if (c.expected.empty() || LadderTable::without_cookies(a)) {
                        EXPECT_TRUE(a[22] == "--extractor-args" || a[22] == "-f") << a[22];
                    } else {
                        EXPECT_EQ(a[22], c.expected[0]);
                        EXPECT_EQ(a[23], c.expected[1]);
                    }
                }
            }
        }
    }
}

TEST_F(Ladder, OutputFolderEntersTheTemplateUnescaped) {
    const std::string out_dir = "/srv/100% done";
    for (const auto& q : {std::pair{"Best", Quality::Best}, std::pair{"4K (2160p)", Quality::K4},
                          std::pair{"1080p", Quality::P1080}}) {
        SCOPED_TRACE(q.first);
        const AttemptLadder got =
            LadderTable::build(LINK, "video", q.first, out_dir, Choice{}, "", false, true, false);
        expect_ladders_equal(got.attempts,
                             LadderTable::video_ladder(q.second, {out_dir, false, false, FIREFOX}));
        for (const Args& a : got.attempts) {
            const std::string& o = a.at(6);
            EXPECT_EQ(a.at(5), "-o");
            EXPECT_TRUE(o.starts_with("/srv/100% done")) << o;
            EXPECT_TRUE(o.ends_with("%(title)s [%(id)s].%(ext)s")) << o;
            EXPECT_EQ(o.find("%%"), std::string::npos) << o;
        }
    }
}

TEST_F(Ladder, LinkIsCleanedOrRejected) {
    // Playlist kept: only the host is made YouTube's own.
    EXPECT_EQ(
        LadderTable::build(LINK, "video", "1080p", "/srv/media", Choice{}, "", false, false, false)
            .cleaned_link,
        LINK);
    EXPECT_EQ(LadderTable::build(MUSIC_LINK, "video", "1080p", "/srv/media", Choice{}, "", false,
                                 false, false)
                  .cleaned_link,
              "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1");
    for (const char* bad : {"https://[www.youtube.com/watch?v=dQw4w9WgXcQ",
                            "https://www.youtube.com]/watch?v=dQw4w9WgXcQ"}) {
        SCOPED_TRACE(bad);
        for (const char* quality : {"Best", "1080p"}) {
            EXPECT_THROW(LadderTable::build(bad, "video", quality, "/srv/media", Choice{}, "",
                                            false, true, false),
                         InvalidLinkError);
        }
        DownloadRequest request;
        request.url = bad;
        request.mode = "audio";
        EXPECT_THROW(build_attempts(request), InvalidLinkError);
        request.strip_pl = false;
        EXPECT_EQ(build_attempts(request).cleaned_link, bad);
    }
}

}  // namespace
}  // namespace orbek::ladder_test
