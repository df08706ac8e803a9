/*
 * Turns one download request into an ordered list of yt-dlp argument lists, the cleaned link kept
 * beside them. Each attempt is the shared base arguments, then cookies where wanted, then a tail
 * naming the formats. Audio gets a single attempt; video gets a run of attempts for each height
 * cap, in the order the quality text selects. The request overload only unpacks its fields into
 * the longer one.
 */
#include "ladder.h"

#include "link_cleaning.h"
#include "path_rules.h"
#include "tool_locations.h"

namespace orbek {

namespace {

using Args = Attempt;

Args cookie_arguments(bool use_browser_cookies, const std::string& browser_name,
                      const std::string& cookies_txt) {
    // The browser wins over the cookies file, and the two are never combined; an empty browser
    // name falls back to the file.
    if (use_browser_cookies && !browser_name.empty())
        return {"--cookies-from-browser", browser_name};
    return cookies_file_arguments(cookies_txt);
}

}  // namespace

AttemptLadder build_attempts(const std::string& url, const std::string& mode,
                             const std::string& quality, const std::string& out_dir,
                             bool use_browser_cookies, const std::string& browser_name,
                             const std::string& cookies_txt, bool force_ipv4, bool strip_pl,
                             bool force_mp4_container) {
    AttemptLadder ladder;
    ladder.cleaned_link = clean_link(url, strip_pl);

    const Args base = base_arguments(out_dir, force_ipv4);
    const Args cookies = cookie_arguments(use_browser_cookies, browser_name, cookies_txt);

    const auto attempt = [&](bool with_cookies, const Args& tail) {
        Attempt args = base;
        if (with_cookies) append(args, cookies);
        append(args, tail);
        return args;
    };

    // Any mode but "audio" is treated as video; quality and container play no part here.
    if (mode == "audio") {
        ladder.attempts.push_back(attempt(true, audio_tail()));
        return ladder;
    }

    const auto sort_and_container = [&](int cap) -> std::pair<Args, Args> {
        // A cap of 1440 gives MKV with AV1 or VP9 preferred, unless MP4 is forced; 1080 gives MP4
        // either way.
        if (force_mp4_container || cap <= 1080)
            return {{"-S", "res,proto:m3u8+http,vcodec:avc,acodec:m4a,ext:mp4,br"},
                    {"--merge-output-format", "mp4"}};
        return {{"-S", "res,proto:m3u8+http,br,vcodec:av1:vcodec:vp9,acodec,ext"},
                {"--merge-output-format", "mkv"}};
    };

    const auto chain = [&](int cap) {
        const std::string h = std::to_string(cap);
        std::vector<Attempt> attempts;
        if (cap <= 1080) {
            // HLS formats are offered only up to 1080 and are always MP4.
            attempts.push_back(
                attempt(true, {"--extractor-args", "youtube:player_client=web_safari", "-f",
                               "b[protocol^=m3u8][height<=" + h + "]", "-S", "proto:m3u8,res,br",
                               "--merge-output-format", "mp4"}));
        }
        // The fps floor applies only to separate video streams; the fallback after the slash is a
        // single file with sound.
        const std::string selector =
            "bestvideo[height<=" + h + "][fps>=24]+bestaudio/best[height<=" + h + "]";
        const auto [sort, container] = sort_and_container(cap);
        // yt-dlp skips the android client when it is given cookies.
        for (const auto& [client, with_cookies] :
             {std::pair{"youtube:player_client=tv", true},
              std::pair{"youtube:player_client=android", false},
              std::pair{"youtube:player_client=web", true}}) {
            Args tail{"--extractor-args", client, "-f", selector};
            append(tail, sort);
            append(tail, container);
            attempts.push_back(attempt(with_cookies, tail));
        }
        return attempts;
    };

    std::vector<int> caps;
    // Only the start of the text counts, so "4K (2160p)" matches, and unknown or empty text is
    // handled as Best.
    if (quality.starts_with("4K"))
        caps = {2160, 1440, 1080};
    else if (quality.starts_with("1080"))
        caps = {1080, 720};
    else
        caps = {1080, 2160, 1440, 720};  // Best tries the common 1080 first
    // Every client is tried at one cap before the next: "1080p" yields 4 + 4 = 8 attempts, 4K 3 +
    // 3 + 4 = 10.
    for (int cap : caps) {
        for (Attempt& a : chain(cap)) ladder.attempts.push_back(std::move(a));
    }
    return ladder;
}

AttemptLadder build_attempts(const DownloadRequest& request) {
    return build_attempts(request.url, request.mode, request.quality, request.out_dir,
                          request.use_browser_cookies, request.browser_name, request.cookies_txt,
                          request.force_ipv4, request.strip_pl, request.force_mp4_container);
}

}  // namespace orbek
