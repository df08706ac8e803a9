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

constexpr const char* LINK = "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1";
constexpr const char* CLEAN = "https://www.youtube.com/watch?v=dQw4w9WgXcQ";
constexpr const char* OUT = "/srv/media";

const char* const MP4_SORT = "res,proto:m3u8+http,vcodec:avc,acodec:m4a,ext:mp4,br";
const char* const MKV_SORT = "res,proto:m3u8+http,br,vcodec:av1:vcodec:vp9,acodec,ext";

Args base_args(const std::string& out_dir, bool ipv4) {
    Args a{YT_DLP_PATH,
           "--ffmpeg-location=/opt/orbek",
           "--no-playlist",
           "--restrict-filenames",
           "--newline",
           "-o",
           join_path(out_dir, "%(title)s [%(id)s].%(ext)s"),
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

// The Best ladder row by row; the 4K and 1080 ladders are made of its rows.
enum class Sort { HLS, MP4, MKV_UNLESS_FORCED };
struct Row {
    int cap;
    const char* client;
    bool cookies;
    Sort sort;
};
const Row BEST[14] = {
    {1080, "web_safari", true, Sort::HLS},
    {1080, "tv", true, Sort::MP4},
    {1080, "android", false, Sort::MP4},
    {1080, "web", true, Sort::MP4},
    {2160, "tv", true, Sort::MKV_UNLESS_FORCED},
    {2160, "android", false, Sort::MKV_UNLESS_FORCED},
    {2160, "web", true, Sort::MKV_UNLESS_FORCED},
    {1440, "tv", true, Sort::MKV_UNLESS_FORCED},
    {1440, "android", false, Sort::MKV_UNLESS_FORCED},
    {1440, "web", true, Sort::MKV_UNLESS_FORCED},
    {720, "web_safari", true, Sort::HLS},
    {720, "tv", true, Sort::MP4},
    {720, "android", false, Sort::MP4},
    {720, "web", true, Sort::MP4},
};
const std::vector<int> BEST_ROWS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const std::vector<int> K4_ROWS{5, 6, 7, 8, 9, 10, 1, 2, 3, 4};
const std::vector<int> P1080_ROWS{1, 2, 3, 4, 11, 12, 13, 14};

struct Expect {
    std::string out_dir = OUT;
    bool ipv4 = false;
    bool forced = false;
    Args cookies{"--cookies-from-browser", "firefox"};
};

std::vector<Args> expected_ladder(const std::vector<int>& rows, const Expect& e) {
    std::vector<Args> ladder;
    for (int n : rows) {
        const Row& r = BEST[n - 1];
        const std::string h = std::to_string(r.cap);
        Args a = base_args(e.out_dir, e.ipv4);
        if (r.cookies) a.insert(a.end(), e.cookies.begin(), e.cookies.end());
        a.push_back("--extractor-args");
        a.push_back(std::string("youtube:player_client=") + r.client);
        a.push_back("-f");
        if (r.sort == Sort::HLS) {
            a.insert(a.end(), {"b[protocol^=m3u8][height<=" + h + "]", "-S", "proto:m3u8,res,br",
                               "--merge-output-format", "mp4"});
        } else {
            const bool mkv = r.sort == Sort::MKV_UNLESS_FORCED && !e.forced;
            a.insert(
                a.end(),
                {"bestvideo[height<=" + h + "][fps>=24]+bestaudio/best[height<=" + h + "]", "-S",
                 mkv ? MKV_SORT : MP4_SORT, "--merge-output-format", mkv ? "mkv" : "mp4"});
        }
        ladder.push_back(a);
    }
    return ladder;
}

void expect_ladders_equal(const std::vector<Args>& got, const std::vector<Args>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "attempt " << i + 1;
}

class LadderNx : public ::testing::Test {
  protected:
    void SetUp() override {
        init_tool_locations("/opt/orbek/orbek_nx", true);
        dir_ = fs::path(::testing::TempDir()) /
               ("orbek_ladder_nx_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "cookies.txt") << "# Netscape HTTP Cookie File\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string existing_file() const { return (dir_ / "cookies.txt").string(); }
    std::string missing_file() const { return (dir_ / "nothing.txt").string(); }
    std::string folder() const { return dir_.string(); }

    fs::path dir_;
};

TEST_F(LadderNx, VideoLaddersMatchTheirFullTables) {
    const struct {
        const char* quality;
        const std::vector<int>& rows;
    } cases[] = {
        {"Best", BEST_ROWS},       {"4K (2160p)", K4_ROWS}, {"4K", K4_ROWS}, {"1080p", P1080_ROWS},
        {"1080", P1080_ROWS},      {"720p", BEST_ROWS},     {"", BEST_ROWS}, {"best", BEST_ROWS},
        {"4k (2160p)", BEST_ROWS},  // the prefix test is case-sensitive
        {" 1080p", BEST_ROWS},
    };
    for (const auto& c : cases) {
        for (bool forced : {false, true}) {
            SCOPED_TRACE(std::string("quality '") + c.quality + "', forced " +
                         (forced ? "on" : "off"));
            const AttemptLadder got = build_attempts(LINK, "video", c.quality, OUT, true, "firefox",
                                                     "", false, true, forced);
            Expect e;
            e.forced = forced;
            expect_ladders_equal(got.attempts, expected_ladder(c.rows, e));
            EXPECT_EQ(got.cleaned_link, CLEAN);
        }
    }
}

TEST_F(LadderNx, DefaultRequestGivesTheCookiedLadderOf1080) {
    DownloadRequest request;
    request.url = "  https://music.youtube.com/watch?v=dQw4w9WgXcQ&list=RDAMVM&index=2 ";
    request.mode = "video";
    request.quality = "1080p";
    request.out_dir = OUT;
    const AttemptLadder got = build_attempts(request);
    expect_ladders_equal(got.attempts, expected_ladder(P1080_ROWS, Expect{}));
    EXPECT_EQ(got.cleaned_link, CLEAN);
}

TEST_F(LadderNx, CookieArgumentsAreChosenOnceAndSkipAndroid) {
    const struct {
        const char* what;
        bool use_browser;
        std::string browser;
        std::string cookies_txt;
        Args expected;
    } cases[] = {
        {"browser wins over an existing file",
         true,
         "firefox",
         existing_file(),
         {"--cookies-from-browser", "firefox"}},
        {"any browser name", true, "chrome", "", {"--cookies-from-browser", "chrome"}},
        {"empty browser name falls to the file",
         true,
         "",
         existing_file(),
         {"--cookies", existing_file()}},
        {"empty browser name, missing file", true, "", missing_file(), {}},
        {"browser off, existing file",
         false,
         "firefox",
         existing_file(),
         {"--cookies", existing_file()}},
        {"an existing folder counts as an entry",
         false,
         "firefox",
         folder(),
         {"--cookies", folder()}},
        {"browser off, missing file", false, "firefox", missing_file(), {}},
        {"browser off, no file", false, "firefox", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AttemptLadder got = build_attempts(LINK, "video", "Best", OUT, c.use_browser,
                                                 c.browser, c.cookies_txt, false, true, false);
        Expect e;
        e.cookies = c.expected;
        expect_ladders_equal(got.attempts, expected_ladder(BEST_ROWS, e));
    }
}

TEST_F(LadderNx, ForceIpv4FollowsPngBeforeCookies) {
    const AttemptLadder video =
        build_attempts(LINK, "video", "Best", OUT, false, "", existing_file(), true, true, false);
    Expect e;
    e.ipv4 = true;
    e.cookies = {"--cookies", existing_file()};
    expect_ladders_equal(video.attempts, expected_ladder(BEST_ROWS, e));

    const AttemptLadder audio =
        build_attempts(LINK, "audio", "Best", OUT, true, "firefox", "", true, true, false);
    ASSERT_EQ(audio.attempts.size(), 1u);
    for (const AttemptLadder* ladder : {&video, &audio}) {
        for (const Args& a : ladder->attempts) {
            ASSERT_GT(a.size(), 22u);
            EXPECT_EQ(a[20], "png");
            EXPECT_EQ(a[21], "--force-ipv4");
            EXPECT_TRUE(a[22] == "--cookies" || a[22] == "--cookies-from-browser" ||
                        a[23] == "youtube:player_client=android")
                << a[22];
        }
    }
}

TEST_F(LadderNx, AudioIsOneAttemptWhateverTheQuality) {
    for (const char* quality : {"Best", "4K (2160p)", "1080p"}) {
        for (bool forced : {false, true}) {
            SCOPED_TRACE(quality);
            const AttemptLadder got =
                build_attempts(LINK, "audio", quality, OUT, true, "edge", "", false, true, forced);
            Args want = base_args(OUT, false);
            want.insert(want.end(), {"--cookies-from-browser", "edge", "-f", "bestaudio/best",
                                     "--extract-audio", "--audio-format", "m4a", "--audio-quality",
                                     "0", "--embed-thumbnail"});
            ASSERT_EQ(got.attempts.size(), 1u);
            EXPECT_EQ(got.attempts[0], want);
            EXPECT_EQ(got.cleaned_link, CLEAN);
        }
    }
}

TEST_F(LadderNx, OutputFolderEntersTheTemplateUnescaped) {
    const std::string out_dir = "/srv/100% done";
    const AttemptLadder got =
        build_attempts(LINK, "video", "1080p", out_dir, true, "firefox", "", false, true, false);
    Expect e;
    e.out_dir = out_dir;
    expect_ladders_equal(got.attempts, expected_ladder(P1080_ROWS, e));
    const std::string& o = got.attempts.front().at(6);
    EXPECT_EQ(got.attempts.front().at(5), "-o");
    EXPECT_TRUE(o.starts_with("/srv/100% done")) << o;
    EXPECT_TRUE(o.ends_with("%(title)s [%(id)s].%(ext)s")) << o;
    EXPECT_EQ(o.find("%%"), std::string::npos) << o;
}

TEST_F(LadderNx, LinkIsCleanedOrRejected) {
    EXPECT_EQ(build_attempts(LINK, "video", "1080p", OUT, true, "firefox", "", false, false, false)
                  .cleaned_link,
              LINK);
    const char* bad = "https://[www.youtube.com/watch?v=dQw4w9WgXcQ";
    EXPECT_THROW(
        build_attempts(bad, "video", "1080p", OUT, true, "firefox", "", false, true, false),
        InvalidLinkError);
    DownloadRequest request;
    request.url = bad;
    request.mode = "audio";
    EXPECT_THROW(build_attempts(request), InvalidLinkError);
    request.strip_pl = false;
    EXPECT_EQ(build_attempts(request).cleaned_link, bad);
}

}  // namespace
}  // namespace orbek
