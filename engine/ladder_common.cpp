#include "ladder_common.h"

#include <filesystem>
#include <system_error>

#include "path_rules.h"
#include "tool_locations.h"

namespace orbek {

namespace {
// Only asks whether the entry exists; the cookies file itself is yt-dlp's to read. Any failure
// to tell (no access, a name the platform cannot hold) counts as absent.
bool names_existing_entry(const std::string& utf8_path) {
    try {
        std::error_code ec;
        const std::u8string name(utf8_path.begin(), utf8_path.end());
        return std::filesystem::exists(std::filesystem::path(name), ec) && !ec;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

void append(Attempt& to, const Attempt& more) {
    to.insert(to.end(), more.begin(), more.end());
}

Attempt base_arguments(const std::string& out_dir, bool force_ipv4) {
    Attempt args{YT_DLP_PATH,
                 "--ffmpeg-location=" + FFMPEG_DIR,
                 "--no-playlist",
                 "--restrict-filenames",
                 "--newline",
                 "-o",
                 join_path(out_dir, OUT_TEMPLATE),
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
    if (force_ipv4) args.emplace_back("--force-ipv4");
    return args;
}

Attempt cookies_file_arguments(const std::string& cookies_txt) {
    if (!cookies_txt.empty() && names_existing_entry(cookies_txt))
        return {"--cookies", cookies_txt};
    return {};
}

Attempt audio_tail() {
    return {"-f", "bestaudio/best",   "--extract-audio", "--audio-format", "m4a", "--audio-quality",
            "0",  "--embed-thumbnail"};
}

}  // namespace orbek
