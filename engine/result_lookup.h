#pragma once
// Finding the media file a download produced, and the thumbnail yt-dlp wrote beside it.
#include <optional>
#include <string>
#include <string_view>

namespace orbek {

// "\[([A-Za-z0-9_-]{11})\]": the leftmost id group of a text, or nothing.
std::optional<std::string> find_video_id(std::string_view text);  // _ID_RE
// "\.f\d{2,4}$" without regard to case, removed once when it ends the text.
std::string _strip_format_suffix(std::string_view stem);          // _FSUFF_RE

// The outcome of resolve_final_file: a path, nothing, or a failure with the system's text.
struct ResolvedFile {
    std::optional<std::string> path;
    std::optional<std::string> error;  // set when the output folder or a time could not be read
    bool failed() const { return error.has_value(); }
};

ResolvedFile resolve_final_file(const std::optional<std::string>& captured_final,
                                const std::string& out_dir,
                                const std::optional<std::string>& fallback_hint);

std::optional<std::string> find_thumbnail_for(const std::optional<std::string>& dest_path);

}  // namespace orbek
