#pragma once
// The attempt ladder of edition NX.
#include <string>

#include "ladder_common.h"

namespace orbek {

struct DownloadRequest {
    std::string url;
    std::string mode;     // "video" or "audio"
    std::string quality;  // "Best", "4K (2160p)" or "1080p"
    std::string out_dir;
    bool use_browser_cookies = true;
    std::string browser_name = "firefox";
    std::string cookies_txt;
    bool force_ipv4 = false;
    bool strip_pl = true;
    bool force_mp4_container = false;
};

// Throws InvalidLinkError when stripping is on and the link cannot be split.
AttemptLadder build_attempts(const std::string& url, const std::string& mode,
                             const std::string& quality, const std::string& out_dir,
                             bool use_browser_cookies, const std::string& browser_name,
                             const std::string& cookies_txt, bool force_ipv4, bool strip_pl,
                             bool force_mp4_container);
AttemptLadder build_attempts(const DownloadRequest& request);

}  // namespace orbek
