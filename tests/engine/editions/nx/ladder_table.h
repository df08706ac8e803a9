#pragma once
// Edition NX's table for the ladder tests (../common/ladder_test.cpp): its cookie setting, the
// attempts that go without cookies, and its full ladders.
#include <algorithm>

#include "ladder_support.h"

namespace orbek::ladder_test {

// The Best ladder row by row; the 4K and 1080 ladders are made of its rows.
namespace nx {
enum class Sort { HLS, MP4, MKV_UNLESS_FORCED };
struct Row {
    int cap;
    const char* client;
    bool cookies;
    Sort sort;
};
inline constexpr Row BEST[14] = {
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
inline const std::vector<int> BEST_ROWS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
inline const std::vector<int> K4_ROWS{5, 6, 7, 8, 9, 10, 1, 2, 3, 4};
inline const std::vector<int> P1080_ROWS{1, 2, 3, 4, 11, 12, 13, 14};

inline const char* const MP4_SORT = "res,proto:m3u8+http,vcodec:avc,acodec:m4a,ext:mp4,br";
inline const char* const MKV_SORT = "res,proto:m3u8+http,br,vcodec:av1:vcodec:vp9,acodec,ext";
}  // namespace nx

struct LadderTable {
    static constexpr const char* PROGRAM = "/opt/orbek/orbek_nx";
    static constexpr bool IMAGING = true;

    // Cookies from a browser of the user's choice; the defaults are those of DownloadRequest.
    struct Choice {
        bool use_browser = true;
        std::string browser = "firefox";
    };
    static Choice off() { return {false, "firefox"}; }

    static AttemptLadder build(const std::string& url, const std::string& mode,
                               const std::string& quality, const std::string& out_dir,
                               const Choice& choice, const std::string& cookies_txt, bool ipv4,
                               bool strip, bool forced) {
        return build_attempts(url, mode, quality, out_dir, choice.use_browser, choice.browser,
                              cookies_txt, ipv4, strip, forced);
    }

    // The browser's cookies, when one is named, whatever the cookies file.
    static std::vector<CookieCase<Choice>> browser_cases(const std::string& existing_file,
                                                         const std::string& missing_file) {
        return {
            {"browser wins over an existing file",
             {true, "firefox"},
             existing_file,
             {"--cookies-from-browser", "firefox"}},
            {"the browser, no file", {true, "firefox"}, "", {"--cookies-from-browser", "firefox"}},
            {"any browser name", {true, "chrome"}, "", {"--cookies-from-browser", "chrome"}},
            {"another browser name", {true, "edge"}, "", {"--cookies-from-browser", "edge"}},
            {"empty browser name falls to the file",
             {true, ""},
             existing_file,
             {"--cookies", existing_file}},
            {"empty browser name, missing file", {true, ""}, missing_file, {}},
        };
    }

    // yt-dlp skips the android client when it is given cookies: its attempts go without.
    static bool without_cookies(const Args& a) {
        return std::find(a.begin(), a.end(), "youtube:player_client=android") != a.end();
    }

    static std::vector<Args> video_ladder(Quality quality, const Expect& e) {
        using namespace nx;
        const std::vector<int>& rows = quality == Quality::K4      ? K4_ROWS
                                       : quality == Quality::P1080 ? P1080_ROWS
                                                                   : BEST_ROWS;
        std::vector<Args> ladder;
        for (int n : rows) {
            const Row& r = BEST[n - 1];
            const std::string h = std::to_string(r.cap);
            Args tail{"--extractor-args", std::string("youtube:player_client=") + r.client, "-f"};
            if (r.sort == Sort::HLS) {
                tail.insert(tail.end(), {"b[protocol^=m3u8][height<=" + h + "]", "-S",
                                         "proto:m3u8,res,br", "--merge-output-format", "mp4"});
            } else {
                const bool mkv = r.sort == Sort::MKV_UNLESS_FORCED && !e.forced;
                tail.insert(tail.end(), {"bestvideo[height<=" + h +
                                             "][fps>=24]+bestaudio/best[height<=" + h + "]",
                                         "-S", mkv ? MKV_SORT : MP4_SORT, "--merge-output-format",
                                         mkv ? "mkv" : "mp4"});
            }
            ladder.push_back(
                attempt(base_args(e.out_dir, e.ipv4), r.cookies ? e.cookies : Args{}, tail));
        }
        return ladder;
    }

    // Cookies or none, the same attempts: only their cookie arguments differ.
    static std::vector<Count> counts() {
        return {{"video", "4K (2160p)", 10, 10},
                {"video", "1080p", 8, 8},
                {"video", "Best", 14, 14},
                {"video", "720p", 14, 14},
                {"audio", "Best", 1, 1}};
    }
};

}  // namespace orbek::ladder_test
