#include "download_options.h"

#include <algorithm>

namespace orbek {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A number with at most one decimal point, digits on both sides of it.
bool is_number(const std::string& text) {
    if (text.empty()) return false;
    const size_t dot = text.find('.');
    if (dot != std::string::npos &&
        (dot == 0 || dot + 1 == text.size() || text.find('.', dot + 1) != std::string::npos))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return is_digit(c) || c == '.'; });
}

const char* audio_format_name(DownloadOptions::AudioFormat format) {
    switch (format) {
        case DownloadOptions::AudioFormat::Mp3:
            return "mp3";
        case DownloadOptions::AudioFormat::Opus:
            return "opus";
        case DownloadOptions::AudioFormat::Flac:
            return "flac";
        case DownloadOptions::AudioFormat::M4a:
            break;
    }
    return "m4a";
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ",") + part;
    return out;
}

// Sets the value that follows an option the attempt has, or appends both.
void set_option(Attempt& attempt, const std::string& option, const std::string& value) {
    const auto at = std::find(attempt.begin(), attempt.end(), option);
    if (at != attempt.end() && at + 1 != attempt.end()) {
        *(at + 1) = value;
        return;
    }
    attempt.push_back(option);
    attempt.push_back(value);
}

void add_flag(Attempt& attempt, const std::string& flag) {
    if (std::find(attempt.begin(), attempt.end(), flag) == attempt.end()) attempt.push_back(flag);
}

}  // namespace

bool valid_subtitle_languages(const std::string& text) {
    if (text == "all") return true;
    if (text.empty() || text.size() > 200) return false;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string code = text.substr(start, comma - start);
        // A code begins with a letter, so that none reads as an option or as an exclusion.
        if (code.empty() || !is_letter(code.front()) ||
            !std::all_of(code.begin(), code.end(), [](char c) {
                return is_letter(c) || is_digit(c) || c == '-' || c == '_';
            }))
            return false;
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

bool valid_audio_quality(const std::string& text) {
    if (text.empty() || !std::all_of(text.begin(), text.end() - 1, is_digit)) return false;
    // A VBR level, 0 (best) to 10.
    if (is_digit(text.back())) return text.size() == 1 || text == "10";
    // A bit rate in kbit/s, such as 192K.
    return (text.back() == 'K' || text.back() == 'k') && text.size() >= 3 && text.size() <= 4 &&
           text.front() != '0';
}

bool valid_rate_limit(const std::string& text) {
    if (text.empty() || text.size() > 12) return false;
    std::string number = text;
    const char unit = text.back();
    if (std::string("KkMmGg").find(unit) != std::string::npos) number.pop_back();
    return is_number(number) && std::stod(number) > 0;
}

std::optional<std::string> options_problem(const DownloadOptions& o) {
    if (o.subtitles != DownloadOptions::Subtitles::Off &&
        !valid_subtitle_languages(o.subtitle_languages))
        return "Subtitle languages: give language codes separated by commas (such as en,de), or "
               "all";
    if (o.sponsorblock != DownloadOptions::SponsorBlock::Off) {
        if (o.sponsor_categories.empty()) return "SponsorBlock: choose at least one category";
        for (const std::string& c : o.sponsor_categories)
            if (std::find(SPONSOR_CATEGORIES.begin(), SPONSOR_CATEGORIES.end(), c) ==
                SPONSOR_CATEGORIES.end())
                return "SponsorBlock: unknown category " + c;
    }
    if (!valid_audio_quality(o.audio_quality))
        return "Audio quality: give 0 (best) to 10, or a bit rate such as 192K";
    if (!o.rate_limit.empty() && !valid_rate_limit(o.rate_limit))
        return "Speed limit: give a rate in bytes per second, such as 500K or 4.2M";
    return std::nullopt;
}

Attempt with_download_options(Attempt attempt, const DownloadOptions& o) {
    const bool audio =
        std::find(attempt.begin(), attempt.end(), "--extract-audio") != attempt.end();

    if (o.subtitles != DownloadOptions::Subtitles::Off &&
        valid_subtitle_languages(o.subtitle_languages)) {
        attempt.push_back("--write-subs");
        if (o.auto_subtitles) attempt.push_back("--write-auto-subs");
        // YouTube lists a live stream's chat as a subtitle track; it is never wanted.
        attempt.push_back("--sub-langs");
        attempt.push_back(o.subtitle_languages + ",-live_chat");
        // Subtitles are not put into an audio file: there they are written beside it.
        if (o.subtitles == DownloadOptions::Subtitles::Embedded && !audio) {
            // --embed-subs alone fetches the uploader's subtitles only when the automatic ones
            // are not asked for, and with --write-subs it keeps the files beside the video:
            // "no-keep-subs" has them deleted once they are in.
            attempt.push_back("--embed-subs");
            attempt.push_back("--compat-options");
            attempt.push_back("no-keep-subs");
        }
    }

    if (o.sponsorblock != DownloadOptions::SponsorBlock::Off && !o.sponsor_categories.empty()) {
        const bool remove = o.sponsorblock == DownloadOptions::SponsorBlock::Remove;
        attempt.push_back(remove ? "--sponsorblock-remove" : "--sponsorblock-mark");
        attempt.push_back(joined(o.sponsor_categories));
        if (remove && o.precise_cuts) attempt.push_back("--force-keyframes-at-cuts");
    }

    if (audio) {
        set_option(attempt, "--audio-format", audio_format_name(o.audio_format));
        // FLAC is lossless: the quality means nothing to it.
        if (o.audio_format != DownloadOptions::AudioFormat::Flac &&
            valid_audio_quality(o.audio_quality))
            set_option(attempt, "--audio-quality", o.audio_quality);
    }

    if (o.embed_chapters) add_flag(attempt, "--embed-chapters");
    if (o.embed_metadata) add_flag(attempt, "--embed-metadata");
    if (o.embed_cover) add_flag(attempt, "--embed-thumbnail");

    if (!o.rate_limit.empty() && valid_rate_limit(o.rate_limit)) {
        attempt.push_back("--limit-rate");
        attempt.push_back(o.rate_limit);
    }
    return attempt;
}

void apply_download_options(AttemptLadder& ladder, const DownloadOptions& options) {
    for (Attempt& attempt : ladder.attempts)
        attempt = with_download_options(std::move(attempt), options);
}

}  // namespace orbek
