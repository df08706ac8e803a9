#include "ladder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "link_cleaning.h"
#include "path_rules.h"
#include "tool_locations.h"

namespace orbek {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

constexpr const char* LINK = "https://music.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1";
constexpr const char* CLEAN = "https://www.youtube.com/watch?v=dQw4w9WgXcQ";
constexpr const char* OUT = "/srv/100% media";

const char* const MP4_SORT = "res,vcodec:avc,acodec:m4a,ext:mp4,br";
const char* const MKV_SORT = "res,br,vcodec:av1:vcodec:vp9,acodec,ext";

const std::vector<int> CAPS_2160{2160, 1440, 1080, 4320, 2160, 1440, 1080, 720, 480, 360, 240, 144};
const std::vector<int> CAPS_1080{1080, 720, 4320, 2160, 1440, 1080, 720, 480, 360, 240, 144};

Args base_args(bool ipv4) {
    Args a{YT_DLP_PATH,
           "--ffmpeg-location=/opt/orbek",
           "--no-playlist",
           "--restrict-filenames",
           "--newline",
           "-o",
           join_path(OUT, "%(title)s [%(id)s].%(ext)s"),
           "--no-cache-dir",
           "--trim-filenames=240",
           "--concurrent-fragments=5",
           "--retry-sleep",
           "1:3",
           "--retries",
           "5",
           "--fragment-retries",
           "5",
           "--throttled-rate",
           "100K",
           "--write-thumbnail",
           "--convert-thumbnails",
           "png"};
    if (ipv4) a.push_back("--force-ipv4");
    return a;
}

Args with_tail(Args a, const Args& cookies, const Args& tail) {
    a.insert(a.end(), cookies.begin(), cookies.end());
    a.insert(a.end(), tail.begin(), tail.end());
    return a;
}

std::vector<Args> expected_ladder(bool best_head, const std::vector<int>& caps, const Args& cookies,
                                  bool forced, bool ipv4 = false) {
    std::vector<Args> ladder;
    if (best_head) {
        ladder.push_back(with_tail(
            base_args(ipv4), cookies,
            {"--extractor-args", "youtube:player_client=tv", "-f", "bestvideo+bestaudio/best", "-S",
             MKV_SORT, "--merge-output-format", "mkv"}));
    }
    Args clients{"tv", "android"};
    if (!cookies.empty()) clients.insert(clients.begin(), "web");
    for (int cap : caps) {
        const std::string h = std::to_string(cap);
        const bool mkv = !forced && (cap == 4320 || cap == 2160 || cap == 1440);
        for (const std::string& client : clients) {
            ladder.push_back(with_tail(
                base_args(ipv4), cookies,
                {"--extractor-args", "youtube:player_client=" + client, "-f",
                 "bestvideo[height<=" + h + "][fps>=24]+bestaudio/best[height<=" + h + "]", "-S",
                 mkv ? MKV_SORT : MP4_SORT, "--merge-output-format", mkv ? "mkv" : "mp4"}));
        }
    }
    return ladder;
}

void expect_ladders_equal(const std::vector<Args>& got, const std::vector<Args>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "attempt " << i + 1;
}

class LadderKs : public ::testing::Test {
  protected:
    void SetUp() override {
        init_tool_locations("/opt/orbek/orbek_ks", false);
        dir_ = fs::path(::testing::TempDir()) /
               ("orbek_ladder_ks_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "cookies.txt") << "# Netscape HTTP Cookie File\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string existing_file() const { return (dir_ / "cookies.txt").string(); }
    std::string missing_file() const { return (dir_ / "nothing.txt").string(); }

    fs::path dir_;
};

TEST_F(LadderKs, AttemptCounts) {
    const struct {
        const char* mode;
        const char* quality;
        std::size_t with_cookies, without;
    } cases[] = {
        {"video", "4K (2160p)", 36, 24}, {"video", "1080p", 33, 22}, {"video", "Best", 37, 25},
        {"video", "720p", 37, 25},       {"audio", "Best", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(build_attempts(LINK, c.mode, c.quality, OUT, true, "", false, true, false)
                      .attempts.size(),
                  c.with_cookies);
        EXPECT_EQ(
            build_attempts(LINK, c.mode, c.quality, OUT, false, missing_file(), false, true, false)
                .attempts.size(),
            c.without);
    }
}

TEST_F(LadderKs, DefaultRequestRepeatsItsCaps) {
    DownloadRequest request;
    request.url = LINK;
    request.mode = "video";
    request.quality = "1080p";
    request.out_dir = OUT;
    const AttemptLadder got = build_attempts(request);
    const Args firefox{"--cookies-from-browser", "firefox"};
    expect_ladders_equal(got.attempts, expected_ladder(false, CAPS_1080, firefox, false));
    EXPECT_EQ(got.cleaned_link, CLEAN);
    ASSERT_EQ(got.attempts.size(), 33u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got.attempts[15 + i], got.attempts[i]) << "attempt " << 16 + i;
        EXPECT_EQ(got.attempts[i][21], "--cookies-from-browser");
        EXPECT_EQ(got.attempts[i][22], "firefox");
    }
    EXPECT_EQ(got.attempts[0][24], "youtube:player_client=web");
    EXPECT_EQ(got.attempts[1][24], "youtube:player_client=tv");
    EXPECT_EQ(got.attempts[2][24], "youtube:player_client=android");
}

TEST_F(LadderKs, VideoLaddersMatchTheirFullTables) {
    const Args firefox{"--cookies-from-browser", "firefox"};
    const Args file{"--cookies", existing_file()};
    const struct {
        const char* what;
        bool use_firefox;
        std::string cookies_txt;
        Args cookies;
    } cookie_cases[] = {
        {"firefox wins over a file", true, existing_file(), firefox},
        {"existing file", false, existing_file(), file},
        {"missing file: no web client", false, missing_file(), {}},
        {"no file: no web client", false, "", {}},
    };
    const struct {
        const char* quality;
        bool head;
        const std::vector<int>& caps;
    } quality_cases[] = {
        {"Best", true, CAPS_2160},   {"4K (2160p)", false, CAPS_2160},
        {"1080p", false, CAPS_1080}, {"4k (2160p)", true, CAPS_2160},
        {"", true, CAPS_2160},
    };
    for (const auto& c : cookie_cases) {
        for (const auto& q : quality_cases) {
            for (bool forced : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + ", quality '" + q.quality + "', forced " +
                             (forced ? "on" : "off"));
                const AttemptLadder got =
                    build_attempts(LINK, "video", q.quality, OUT, c.use_firefox, c.cookies_txt,
                                   false, true, forced);
                expect_ladders_equal(got.attempts,
                                     expected_ladder(q.head, q.caps, c.cookies, forced));
            }
        }
    }
}

TEST_F(LadderKs, BestHeadAsksForMkvEvenWhenMp4IsForced) {
    const AttemptLadder got =
        build_attempts(LINK, "video", "Best", OUT, true, "", false, true, true);
    ASSERT_FALSE(got.attempts.empty());
    const Args head = with_tail(
        base_args(false), {"--cookies-from-browser", "firefox"},
        {"--extractor-args", "youtube:player_client=tv", "-f", "bestvideo+bestaudio/best", "-S",
         "res,br,vcodec:av1:vcodec:vp9,acodec,ext", "--merge-output-format", "mkv"});
    EXPECT_EQ(got.attempts[0], head);
    for (std::size_t i = 1; i < got.attempts.size(); ++i)
        EXPECT_EQ(got.attempts[i].back(), "mp4") << "attempt " << i + 1;
}

TEST_F(LadderKs, AudioAndForcedIpv4) {
    const AttemptLadder audio =
        build_attempts(LINK, "audio", "4K (2160p)", OUT, false, existing_file(), true, true, true);
    const Args want = with_tail(base_args(true), {"--cookies", existing_file()},
                                {"-f", "bestaudio/best", "--extract-audio", "--audio-format", "m4a",
                                 "--audio-quality", "0", "--embed-thumbnail"});
    ASSERT_EQ(audio.attempts.size(), 1u);
    EXPECT_EQ(audio.attempts[0], want);
    EXPECT_EQ(audio.cleaned_link, CLEAN);

    const AttemptLadder video =
        build_attempts(LINK, "video", "Best", OUT, true, "", true, true, false);
    expect_ladders_equal(
        video.attempts,
        expected_ladder(true, CAPS_2160, {"--cookies-from-browser", "firefox"}, false, true));
    for (const Args& a : video.attempts) {
        EXPECT_EQ(a[20], "png");
        EXPECT_EQ(a[21], "--force-ipv4");
        EXPECT_EQ(a[22], "--cookies-from-browser");
    }
}

TEST_F(LadderKs, LinkIsCleanedOrRejected) {
    EXPECT_EQ(
        build_attempts(LINK, "video", "1080p", OUT, true, "", false, false, false).cleaned_link,
        "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1");
    const char* bad = "https://www.youtube.com]/watch?v=dQw4w9WgXcQ";
    EXPECT_THROW(build_attempts(bad, "video", "Best", OUT, true, "", false, true, false),
                 InvalidLinkError);
    DownloadRequest request;
    request.url = bad;
    request.mode = "audio";
    EXPECT_THROW(build_attempts(request), InvalidLinkError);
}

}  // namespace
}  // namespace orbek
