#pragma once
// The choices a user may make beyond the ladder's own (subtitles, SponsorBlock, the audio-only
// format, what goes into the file, a speed limit), and the one place they enter the attempts:
// each attempt keeps its own options and gets these after them (the link follows later, after
// "--"). Where an attempt has an option already (the audio attempt's --audio-format,
// --audio-quality and --embed-thumbnail), the choice takes the place of its value, so no option
// is given twice. With every choice at its default the attempts stay as they are, byte for byte.
#include <optional>
#include <string>
#include <vector>

#include "ladder_common.h"

namespace orbek {

struct DownloadOptions {
    enum class Subtitles { Off, Beside, Embedded };
    Subtitles subtitles = Subtitles::Off;
    std::string subtitle_languages = "en";  // comma-separated language codes, or "all"
    bool auto_subtitles = false;            // YouTube's automatic captions as well

    enum class SponsorBlock { Off, Mark, Remove };
    SponsorBlock sponsorblock = SponsorBlock::Off;
    std::vector<std::string> sponsor_categories{"sponsor"};  // SPONSOR_CATEGORIES' names
    bool precise_cuts = false;  // Remove: re-encode at each cut instead of cutting at key frames

    enum class AudioFormat { M4a, Mp3, Opus, Flac };
    AudioFormat audio_format = AudioFormat::M4a;
    std::string audio_quality = "0";  // yt-dlp's VBR 0 (best) to 10, or a bit rate such as 192K

    bool embed_chapters = false;
    bool embed_metadata = false;  // title, artist, date, description
    bool embed_cover = false;     // the thumbnail as the file's cover

    std::string rate_limit;  // empty: none; else bytes per second, such as 500K or 4.2M

    bool operator==(const DownloadOptions&) const = default;
};

// SponsorBlock's categories, by yt-dlp's names, in the order they are offered.
inline const std::vector<std::string> SPONSOR_CATEGORIES{
    "sponsor", "intro", "outro", "selfpromo", "interaction", "preview", "filler", "music_offtopic"};

// Whether a text can be given as it stands: language codes (letters, digits, "-" and "_")
// separated by commas, or "all"; a bit rate or VBR level for the audio; a rate for the limit.
// The texts are checked where they are typed; the attempts take only what passes.
bool valid_subtitle_languages(const std::string& text);
bool valid_audio_quality(const std::string& text);
bool valid_rate_limit(const std::string& text);

// Why the options cannot be used as they stand (the first reason), or nothing.
std::optional<std::string> options_problem(const DownloadOptions& options);

// The attempt with the options in. An audio attempt is one with --extract-audio.
Attempt with_download_options(Attempt attempt, const DownloadOptions& options);

// Every attempt of the ladder with the options in.
void apply_download_options(AttemptLadder& ladder, const DownloadOptions& options);

}  // namespace orbek
