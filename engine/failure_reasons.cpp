#include "failure_reasons.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace orbek {

namespace {

// Only the start of a line is searched: yt-dlp's messages are short, and a line of megabytes
// (a tool gone wrong) must not make the search slow.
constexpr std::size_t SEARCH_LIMIT = 8192;

enum class LineClass { Noise, Fragment, Warning, Error };

// The length of the longest start of text that ends on a UTF-8 character boundary and is at
// most limit bytes long.
std::size_t utf8_boundary(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t n = limit;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

// The last line of a Python traceback: "FileNotFoundError: …", "sqlite3.OperationalError: …".
// Returns the length of the name and its ": ", or 0.
std::size_t exception_prefix(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && i < 120) {
        const char c = line[i];
        const bool name_char = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                               (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (!name_char) break;
        ++i;
    }
    if (i == 0 || i + 1 >= line.size() || line[i] != ':' || line[i + 1] != ' ') return 0;
    const char first = line[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first == '_'))
        return 0;
    const std::string_view name = line.substr(0, i);
    if (!name.ends_with("Error") && !name.ends_with("Exception")) return 0;
    return i + 2;
}

LineClass classify_line(std::string_view line) {
    if (line.starts_with("ERROR:") || line.starts_with("[ERROR] ")) return LineClass::Error;
    if (line.starts_with("WARNING:")) return LineClass::Warning;
    if (line.starts_with("[download] Got ")) return LineClass::Fragment;
    if (exception_prefix(line) != 0) return LineClass::Error;
    return LineClass::Noise;
}

bool is_attempt_header(std::string_view line) {
    return line.starts_with("[Attempt ");
}

// The searched part of a line in lower case (ASCII letters only; UTF-8 stays as it is).
std::string lowered(std::string_view line) {
    std::string out(line.substr(0, SEARCH_LIMIT));
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool has(std::string_view text, std::string_view needle) {
    return text.find(needle) != std::string_view::npos;
}

bool has_any(std::string_view text, std::initializer_list<std::string_view> needles) {
    return std::any_of(needles.begin(), needles.end(),
                       [&](std::string_view n) { return has(text, n); });
}

// Each test reads the lower-case text of one line. The words are the stable parts of
// yt-dlp's messages; none holds an apostrophe, since "you’re" also arrives as "you're" and,
// through a Windows console, as "you�re".
bool cookie_store_unreadable(std::string_view l) {
    return (has(l, "could not find") && has(l, "cookies database")) ||
           (has(l, "could not copy") && has(l, "cookie database")) ||
           has_any(l, {"failed to decrypt with dpapi", "failed to load cookies",
                       "database is locked", "unable to open database file"}) ||
           (has(l, "permission denied") && has_any(l, {"cookies'", "cookies\"", "cookies.sqlite"}));
}

bool no_network(std::string_view l) {
    return has_any(
        l, {"temporary failure in name resolution", "name or service not known",
            "nodename nor servname", "getaddrinfo failed", "no address associated with hostname",
            "timed out", "connection refused", "actively refused", "network is unreachable",
            "no route to host", "failed to establish a new connection", "[winerror 10051]",
            "[winerror 10060]", "[winerror 10061]", "[winerror 10065]", "[errno 11001]"});
}

bool ffmpeg_missing(std::string_view l) {
    return has_any(
        l, {"ffmpeg not found", "ffprobe not found", "ffmpeg is not installed",
            "ffprobe is not installed", "ffmpeg could not be found", "continuing without ffmpeg"});
}

bool subtitles_failed(std::string_view l) {
    return has(l, "unable to download video subtitles");
}

bool sponsorblock_unreachable(std::string_view l) {
    return has(l, "unable to communicate with sponsorblock");
}

bool subtitles_missing(std::string_view l) {
    return has_any(l, {"no subtitles for the requested languages", "subtitles not available for"});
}

bool rate_limited(std::string_view l) {
    return has_any(l, {"http error 429", "too many requests", "rate-limit", "rate limit",
                       "available, try again later"});
}

bool video_unavailable(std::string_view l) {
    return has_any(
        l, {"video unavailable", "video is unavailable", "video is not available",
            "no longer available", "has been removed", "been terminated", "in your country"});
}

bool private_video(std::string_view l) {
    return has_any(l, {"private video", "video is private"});
}

bool age_check(std::string_view l) {
    return has_any(l, {"confirm your age", "age-restricted", "age restricted",
                       "inappropriate for some users"});
}

bool bot_check(std::string_view l) {
    return has_any(l, {"not a bot", "sign in to confirm", "please sign in"});
}

bool no_js_runtime(std::string_view l) {
    return has_any(l, {"no supported javascript runtime", "supported javascript runtime",
                       "challenge solving failed", "signature solving failed",
                       "only images are available", "nsig extraction failed"});
}

bool http_403(std::string_view l) {
    return has(l, "http error 403");
}

bool format_unavailable(std::string_view l) {
    return has_any(l, {"requested format is not available", "requested format not available"});
}

constexpr std::size_t KIND_COUNT = static_cast<std::size_t>(FailureKind::None) + 1;

// The line that shows a kind best so far: an error line before a warning before a fragment's
// line, and of equals the last.
struct Witness {
    std::optional<std::size_t> line;
    LineClass cls = LineClass::Noise;

    void offer(std::size_t index, LineClass c) {
        if (!line || c >= cls) {
            line = index;
            cls = c;
        }
    }
};

struct Attempt {
    bool error = false;    // some error line
    bool network = false;  // an error line that the site could not be reached
    bool format = false;   // an error line that a requested format is missing
};

}  // namespace

std::string_view failure_kind_name(FailureKind kind) {
    switch (kind) {
        case FailureKind::CookieStoreUnreadable:
            return "CookieStoreUnreadable";
        case FailureKind::NoNetwork:
            return "NoNetwork";
        case FailureKind::FfmpegMissing:
            return "FfmpegMissing";
        case FailureKind::SubtitlesFailed:
            return "SubtitlesFailed";
        case FailureKind::SponsorBlockUnreachable:
            return "SponsorBlockUnreachable";
        case FailureKind::RateLimited:
            return "RateLimited";
        case FailureKind::PrivateVideo:
            return "PrivateVideo";
        case FailureKind::AgeCheck:
            return "AgeCheck";
        case FailureKind::VideoUnavailable:
            return "VideoUnavailable";
        case FailureKind::BotCheck:
            return "BotCheck";
        case FailureKind::NoJsRuntime:
            return "NoJsRuntime";
        case FailureKind::Http403:
            return "Http403";
        case FailureKind::FormatUnavailable:
            return "FormatUnavailable";
        case FailureKind::Other:
            return "Other";
        case FailureKind::None:
            return "None";
    }
    return "Unknown";
}

FailureReason find_failure_reason(std::span<const std::string> lines) {
    std::array<Witness, KIND_COUNT> seen{};
    const auto offer = [&](FailureKind kind, std::size_t index, LineClass c) {
        seen[static_cast<std::size_t>(kind)].offer(index, c);
    };
    std::vector<Attempt> attempts(1);
    std::optional<std::size_t> last_error, last_error_not_format;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (is_attempt_header(line)) {
            attempts.emplace_back();
            continue;
        }
        const LineClass cls = classify_line(line);
        if (cls == LineClass::Noise) continue;
        const std::string l = lowered(line);
        Attempt& attempt = attempts.back();

        // An option's own request that failed: its words tell of nothing else.
        const std::optional<FailureKind> option =
            subtitles_failed(l)           ? std::optional(FailureKind::SubtitlesFailed)
            : sponsorblock_unreachable(l) ? std::optional(FailureKind::SponsorBlockUnreachable)
                                          : std::nullopt;
        if (option) {
            if (cls == LineClass::Error) {
                attempt.error = true;
                last_error = last_error_not_format = i;
                offer(*option, i, cls);
            }
            continue;
        }
        if (cls == LineClass::Error) {
            attempt.error = true;
            last_error = i;
            if (cookie_store_unreadable(l)) offer(FailureKind::CookieStoreUnreadable, i, cls);
            if (no_network(l)) {
                attempt.network = true;
                offer(FailureKind::NoNetwork, i, cls);
            }
            if (video_unavailable(l)) offer(FailureKind::VideoUnavailable, i, cls);
            if (private_video(l)) offer(FailureKind::PrivateVideo, i, cls);
            if (age_check(l)) offer(FailureKind::AgeCheck, i, cls);
            if (bot_check(l)) offer(FailureKind::BotCheck, i, cls);
            if (format_unavailable(l)) {
                attempt.format = true;
                offer(FailureKind::FormatUnavailable, i, cls);
            } else {
                last_error_not_format = i;
            }
        }
        if (cls == LineClass::Error || cls == LineClass::Warning) {
            if (ffmpeg_missing(l)) offer(FailureKind::FfmpegMissing, i, cls);
            if (no_js_runtime(l)) offer(FailureKind::NoJsRuntime, i, cls);
        }
        if (cls == LineClass::Error || cls == LineClass::Fragment) {
            if (rate_limited(l)) offer(FailureKind::RateLimited, i, cls);
            if (http_403(l)) offer(FailureKind::Http403, i, cls);
        }
    }

    std::size_t failed = 0, network = 0, format = 0;
    for (const Attempt& a : attempts) {
        if (!a.error) continue;
        ++failed;
        if (a.network) ++network;
        if (a.format) ++format;
    }
    const bool network_everywhere = failed > 0 && network == failed;
    const bool format_everywhere = failed > 0 && format == failed;

    const auto found = [&](FailureKind kind) -> std::optional<FailureReason> {
        const Witness& w = seen[static_cast<std::size_t>(kind)];
        if (!w.line) return std::nullopt;
        return FailureReason{kind, tool_message_text(lines[*w.line])};
    };

    std::optional<FailureReason> result = found(FailureKind::CookieStoreUnreadable);
    if (!result && network_everywhere) result = found(FailureKind::NoNetwork);
    for (const FailureKind kind :
         {FailureKind::FfmpegMissing, FailureKind::SubtitlesFailed,
          FailureKind::SponsorBlockUnreachable, FailureKind::RateLimited, FailureKind::PrivateVideo,
          FailureKind::AgeCheck, FailureKind::VideoUnavailable, FailureKind::BotCheck,
          FailureKind::NoJsRuntime, FailureKind::Http403}) {
        if (result) break;
        result = found(kind);
    }
    if (!result && format_everywhere) result = found(FailureKind::FormatUnavailable);
    if (!result) result = found(FailureKind::NoNetwork);
    if (result) return *result;

    if (const auto other = last_error_not_format ? last_error_not_format : last_error)
        return FailureReason{FailureKind::Other, tool_message_text(lines[*other])};
    return {};
}

std::string find_missing_subtitles(std::span<const std::string> lines) {
    std::size_t start = 0;
    for (std::size_t i = lines.size(); i > 0; --i)
        if (is_attempt_header(lines[i - 1])) {
            start = i;
            break;
        }
    for (std::size_t i = start; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!line.starts_with("[info] ") && classify_line(line) != LineClass::Warning) continue;
        if (subtitles_missing(lowered(line)))
            return tool_message_text(line.starts_with("[info] ") ? line.substr(7) : line);
    }
    return {};
}

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// Removes what stands before the message itself.
std::string_view strip_prefixes(std::string_view text) {
    for (const std::string_view prefix : {"ERROR:", "WARNING:", "[ERROR]"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            break;
        }
    }
    if (text.starts_with("[download] Got ")) {
        const std::size_t colon = text.find(": ");
        if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
    }
    if (const std::size_t n = exception_prefix(text)) text.remove_prefix(n);
    text = trim_blanks(text);

    // "[youtube] dQw4w9WgXcQ: …": the extractor and the video's id. An extractor's name has no
    // blank, unlike "[Errno 28] …", which is part of the message.
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close != std::string_view::npos && close < 48 && close + 1 < text.size() &&
            text[close + 1] == ' ' &&
            text.substr(0, close).find_first_of(" \t") == std::string_view::npos) {
            std::string_view rest = text.substr(close + 2);
            const std::size_t colon = rest.find(": ");
            if (colon != std::string_view::npos && colon > 0 && colon <= 64 &&
                rest.substr(0, colon).find_first_of(" \t") == std::string_view::npos)
                rest.remove_prefix(colon + 2);
            text = trim_blanks(rest);
        }
    }
    return text;
}

// Where the message proper ends: before the command-line advice, the "(caused by …)" detail,
// the request to report a bug, the addresses to read and the retry counts. A cut that would
// leave nothing is not made.
std::size_t message_end(std::string_view text) {
    const std::string l = lowered(text);
    std::size_t end = text.size();
    const auto cut = [&](std::size_t at) {
        std::string_view kept = text.substr(0, at);
        while (!kept.empty() && (is_blank(kept.back()) || kept.back() == ';' ||
                                 kept.back() == ',' || kept.back() == ':'))
            kept.remove_suffix(1);
        if (!kept.empty() && kept.size() < end) end = kept.size();
    };
    // The start of the sentence that holds position at: after the last ". " or "; " before it.
    const auto sentence_start = [&](std::size_t at) -> std::size_t {
        const std::size_t dot = text.rfind(". ", at);
        const std::size_t semi = text.rfind("; ", at);
        std::size_t start = 0;
        if (dot != std::string_view::npos) start = std::max(start, dot + 1);
        if (semi != std::string_view::npos) start = std::max(start, semi + 1);
        return start;
    };

    // An option such as " --cookies": the advice is the whole sentence that names it.
    for (std::size_t at = l.find(" --"); at != std::string::npos; at = l.find(" --", at + 1)) {
        if (at + 3 < l.size() && l[at + 3] >= 'a' && l[at + 3] <= 'z') {
            cut(sentence_start(at));
            break;
        }
    }
    for (const std::string_view marker : {" http://", " https://"}) {
        if (const std::size_t at = l.find(marker); at != std::string::npos) cut(sentence_start(at));
    }
    for (const std::string_view marker :
         {" (caused by ", "please report this issue", "confirm you are on the latest version"}) {
        if (const std::size_t at = l.find(marker); at != std::string::npos) cut(at);
    }
    if (const std::size_t at = l.find(". retrying"); at != std::string::npos) cut(at + 1);
    return end;
}

}  // namespace

std::string tool_message_text(std::string_view line) {
    // A few kilobytes are enough to find the message; what lies past them is cut anyway.
    std::string_view text = strip_prefixes(line.substr(0, utf8_boundary(line, SEARCH_LIMIT)));
    const std::size_t end = message_end(text);
    // A message that runs past the searched part and was not cut before it is incomplete.
    const bool cut_short = line.size() > SEARCH_LIMIT && end == text.size();
    text = text.substr(0, end);

    std::string out;
    out.reserve(std::min(text.size(), REASON_LIMIT + 8));
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        const char c = (b < 0x20 || b == 0x7F) ? ' ' : ch;
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
        if (out.size() > REASON_LIMIT) break;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();

    if (out.size() <= REASON_LIMIT && !cut_short) return out;
    static constexpr std::string_view ELLIPSIS = "\u2026";
    std::size_t keep = utf8_boundary(out, REASON_LIMIT - ELLIPSIS.size());
    // A cut at a blank reads better, when there is one near the end.
    if (const std::size_t blank = out.rfind(' ', keep);
        blank != std::string::npos && blank + 40 >= keep && blank > 0)
        keep = blank;
    out.resize(keep);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += ELLIPSIS;
    return out;
}

}  // namespace orbek
