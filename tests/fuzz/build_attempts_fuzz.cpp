// build_attempts of one edition (ORBEK_FUZZ_KS picks edition KS) on any request. The input's
// first byte holds the flags; the rest is the link, the quality, the output folder, the browser
// name and the cookies file, separated by NUL bytes. Properties:
//  - only a link that stripping cannot split is refused, and only with InvalidLinkError;
//  - the cleaned link is clean_link's result;
//  - the ladder's length follows the mode, the quality prefix and (edition KS) whether there
//    are cookie arguments;
//  - every attempt begins with the same base arguments, with "-o" and the template joined to
//    the folder, and carries no link;
//  - every attempt carries the same cookie arguments, except edition NX's android attempts,
//    which carry none.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "download_engine.h"
#include "fuzz_check.h"

using namespace orbek;

namespace {

std::vector<std::string> fields(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> out(count);
    size_t k = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && k + 1 < count) {
            ++k;
            continue;
        }
        out[k] += static_cast<char>(data[i]);
    }
    return out;
}

size_t expected_attempts(const std::string& mode, const std::string& quality, bool cookies) {
    if (mode == "audio") return 1;
#ifdef ORBEK_FUZZ_KS
    const size_t clients = cookies ? 3 : 2;
    if (quality.starts_with("4K")) return 12 * clients;
    if (quality.starts_with("1080")) return 11 * clients;
    return 1 + 12 * clients;
#else
    (void)cookies;
    if (quality.starts_with("4K")) return 10;
    if (quality.starts_with("1080")) return 8;
    return 14;
#endif
}

// The cookie arguments, which follow the base arguments: an option and its value, or nothing.
// (The value may be anything, "-f" included.)
std::vector<std::string> cookie_part(const Attempt& a, size_t base_size) {
    if (a.size() >= base_size + 2 &&
        (a[base_size] == "--cookies-from-browser" || a[base_size] == "--cookies"))
        return {a[base_size], a[base_size + 1]};
    return {};
}

// Edition NX's android attempts go without cookies; edition KS has no such attempt. The client
// is read where the attempt's own part begins (after any cookie arguments), so a cookies file
// or a browser named like a client is not taken for one.
bool without_cookies(const Attempt& a, size_t base_size) {
#ifdef ORBEK_FUZZ_KS
    (void)a;
    (void)base_size;
    return false;
#else
    const size_t own = base_size + cookie_part(a, base_size).size();
    return a.size() > own + 1 && a[own] == "--extractor-args" &&
           a[own + 1] == "youtube:player_client=android";
#endif
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    init_tool_locations("/opt/orbek/orbek", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const std::vector<std::string> f = fields(data + 1, size - 1, 5);
    DownloadRequest r;
    r.url = f[0];
    r.mode = (flags & 1) ? "audio" : "video";
    r.quality = f[1];
    r.out_dir = f[2];
#ifdef ORBEK_FUZZ_KS
    r.use_firefox_cookies = flags & 2;
#else
    r.use_browser_cookies = flags & 2;
    r.browser_name = f[3];
#endif
    r.cookies_txt = f[4];
    r.force_ipv4 = flags & 4;
    r.strip_pl = flags & 8;
    r.force_mp4_container = flags & 16;

    AttemptLadder ladder;
    try {
        ladder = build_attempts(r);
    } catch (const InvalidLinkError&) {
        FUZZ_CHECK(r.strip_pl);
        return 0;
    }
    FUZZ_CHECK(ladder.cleaned_link == clean_link(r.url, r.strip_pl));

    const Attempt base = base_arguments(r.out_dir, r.force_ipv4);
    FUZZ_CHECK(base.size() >= 7 && base[0] == YT_DLP_PATH && base[5] == "-o" &&
               base[6] == join_path(r.out_dir, OUT_TEMPLATE));
    std::vector<std::string> cookies;
    bool cookies_seen = false;
    for (const Attempt& a : ladder.attempts) {
        FUZZ_CHECK(a.size() > base.size());
        FUZZ_CHECK(std::equal(base.begin(), base.end(), a.begin()));
        const std::vector<std::string> c = cookie_part(a, base.size());
        if (without_cookies(a, base.size())) {
            FUZZ_CHECK(c.empty());
        } else if (!cookies_seen) {
            cookies = c;
            cookies_seen = true;
        } else {
            FUZZ_CHECK(c == cookies);
        }
    }
    FUZZ_CHECK(ladder.attempts.size() == expected_attempts(r.mode, r.quality, !cookies.empty()));
    return 0;
}
