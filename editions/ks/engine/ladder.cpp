#include "ladder.h"

#include "link_cleaning.h"
#include "path_rules.h"
#include "tool_locations.h"

namespace orbek {

namespace {

using Args = Attempt;

Args cookie_arguments(bool use_firefox_cookies, const std::string& cookies_txt) {
    if (use_firefox_cookies) return {"--cookies-from-browser", "firefox"};
    return cookies_file_arguments(cookies_txt);
}

}  // namespace

AttemptLadder build_attempts(const std::string& url, const std::string& mode,
                             const std::string& quality, const std::string& out_dir,
                             bool use_firefox_cookies, const std::string& cookies_txt,
                             bool force_ipv4, bool strip_pl, bool force_mp4_container) {
    AttemptLadder ladder;
    ladder.cleaned_link = clean_link(url, strip_pl);

    const Args base = base_arguments(out_dir, force_ipv4);
    const Args cookies = cookie_arguments(use_firefox_cookies, cookies_txt);

    const auto attempt = [&](const Args& tail) {
        Attempt args = base;
        append(args, cookies);
        append(args, tail);
        return args;
    };

    if (mode == "audio") {
        ladder.attempts.push_back(attempt(audio_tail()));
        return ladder;
    }

    const auto pick_chain = [&](int height_cap) {
        std::vector<int> caps{height_cap};
        if (height_cap >= 2160)
            caps.insert(caps.end(), {1440, 1080});
        else if (height_cap >= 1080)
            caps.push_back(720);
        // Not de-duplicated: after the fallback from the top, the requested caps come again.
        caps.insert(caps.end(), {4320, 2160, 1440, 1080, 720, 480, 360, 240, 144});

        std::vector<std::string> clients;
        if (!cookies.empty()) clients.emplace_back("youtube:player_client=web");
        clients.emplace_back("youtube:player_client=tv");
        clients.emplace_back("youtube:player_client=android");

        std::vector<Attempt> attempts;
        for (int cap : caps) {
            const std::string h = std::to_string(cap);
            const bool mp4 = force_mp4_container || cap <= 1080;
            for (const std::string& client : clients) {
                attempts.push_back(attempt(
                    {"--extractor-args", client, "-f",
                     "bestvideo[height<=" + h + "][fps>=24]+bestaudio/best[height<=" + h + "]",
                     "-S",
                     mp4 ? "res,vcodec:avc,acodec:m4a,ext:mp4,br"
                         : "res,br,vcodec:av1:vcodec:vp9,acodec,ext",
                     "--merge-output-format", mp4 ? "mp4" : "mkv"}));
            }
        }
        return attempts;
    };

    std::vector<Attempt> capped;
    if (quality.starts_with("4K")) {
        capped = pick_chain(2160);
    } else if (quality.starts_with("1080")) {
        capped = pick_chain(1080);
    } else {
        // Best: first the best there is, whatever its height, in any container.
        ladder.attempts.push_back(attempt(
            {"--extractor-args", "youtube:player_client=tv", "-f", "bestvideo+bestaudio/best", "-S",
             "res,br,vcodec:av1:vcodec:vp9,acodec,ext", "--merge-output-format", "mkv"}));
        capped = pick_chain(2160);
    }
    for (Attempt& a : capped) ladder.attempts.push_back(std::move(a));
    return ladder;
}

AttemptLadder build_attempts(const DownloadRequest& request) {
    return build_attempts(request.url, request.mode, request.quality, request.out_dir,
                          request.use_firefox_cookies, request.cookies_txt, request.force_ipv4,
                          request.strip_pl, request.force_mp4_container);
}

}  // namespace orbek
