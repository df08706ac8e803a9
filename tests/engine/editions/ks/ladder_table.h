#pragma once
// Edition KS's table for the ladder tests (../common/ladder_test.cpp): its cookie setting and its
// full ladders.
#include "ladder_support.h"

namespace orbek::ladder_test {

namespace ks {
inline const char* const MP4_SORT = "res,vcodec:avc,acodec:m4a,ext:mp4,br";
inline const char* const MKV_SORT = "res,br,vcodec:av1:vcodec:vp9,acodec,ext";

// The caps of a ladder in order: the requested ones, then all from the top again.
inline const std::vector<int> CAPS_2160{2160, 1440, 1080, 4320, 2160, 1440,
                                        1080, 720,  480,  360,  240,  144};
inline const std::vector<int> CAPS_1080{1080, 720, 4320, 2160, 1440, 1080, 720, 480, 360, 240, 144};

// Best's first attempt: the best there is, whatever its height, in any container.
inline Args best_head(const Expect& e) {
    return attempt(base_args(e.out_dir, e.ipv4), e.cookies,
                   {"--extractor-args", "youtube:player_client=tv", "-f",
                    "bestvideo+bestaudio/best", "-S", MKV_SORT, "--merge-output-format", "mkv"});
}
}  // namespace ks

struct LadderTable {
    static constexpr const char* PROGRAM = "/opt/orbek/orbek_ks";
    static constexpr bool IMAGING = false;

    // Firefox's cookies or none; the default is that of DownloadRequest.
    struct Choice {
        bool use_firefox = true;
    };
    static Choice off() { return {false}; }

    static AttemptLadder build(const std::string& url, const std::string& mode,
                               const std::string& quality, const std::string& out_dir,
                               const Choice& choice, const std::string& cookies_txt, bool ipv4,
                               bool strip, bool forced) {
        return build_attempts(url, mode, quality, out_dir, choice.use_firefox, cookies_txt, ipv4,
                              strip, forced);
    }

    // Firefox's cookies, whatever the cookies file.
    static std::vector<CookieCase<Choice>> browser_cases(const std::string& existing_file,
                                                         const std::string&) {
        const Args firefox{"--cookies-from-browser", "firefox"};
        return {{"firefox wins over a file", {true}, existing_file, firefox},
                {"firefox, no file", {true}, "", firefox}};
    }

    // Every attempt takes the cookies there are.
    static bool without_cookies(const Args&) { return false; }

    static std::vector<Args> video_ladder(Quality quality, const Expect& e) {
        using namespace ks;
        std::vector<Args> ladder;
        if (quality == Quality::Best) ladder.push_back(best_head(e));
        // The web client only with cookies.
        Args clients{"tv", "android"};
        if (!e.cookies.empty()) clients.insert(clients.begin(), "web");
        for (int cap : quality == Quality::P1080 ? CAPS_1080 : CAPS_2160) {
            const std::string h = std::to_string(cap);
            const bool mkv = !e.forced && (cap == 4320 || cap == 2160 || cap == 1440);
            for (const std::string& client : clients) {
                ladder.push_back(attempt(
                    base_args(e.out_dir, e.ipv4), e.cookies,
                    {"--extractor-args", "youtube:player_client=" + client, "-f",
                     "bestvideo[height<=" + h + "][fps>=24]+bestaudio/best[height<=" + h + "]",
                     "-S", mkv ? MKV_SORT : MP4_SORT, "--merge-output-format",
                     mkv ? "mkv" : "mp4"}));
            }
        }
        return ladder;
    }

    // Without cookies there is no web client.
    static std::vector<Count> counts() {
        return {{"video", "4K (2160p)", 36, 24},
                {"video", "1080p", 33, 22},
                {"video", "Best", 37, 25},
                {"video", "720p", 37, 25},
                {"audio", "Best", 1, 1}};
    }
};

}  // namespace orbek::ladder_test
