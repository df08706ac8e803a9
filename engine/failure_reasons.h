#pragma once
// Why a download failed: the most telling reason in the output of its attempts, read from
// yt-dlp's own messages. The window words the advice; this part only finds the reason.
#include <span>
#include <string>
#include <string_view>

namespace orbek {

// Mostly in the order of precedence, strongest first (see find_failure_reason).
enum class FailureKind {
    CookieStoreUnreadable,    // the browser's cookie store (or the cookies) could not be read
    NoNetwork,                // the site could not be reached (name lookup, refused, timed out)
    FfmpegMissing,            // ffmpeg or ffprobe was not found
    SubtitlesFailed,          // the subtitles asked for could not be fetched (often HTTP 429)
    SponsorBlockUnreachable,  // SponsorBlock's server did not answer
    RateLimited,              // HTTP 429, "rate-limited", "… isn't available, try again later"
    PrivateVideo,             // "Private video"
    AgeCheck,                 // "Sign in to confirm your age"
    VideoUnavailable,         // unavailable, removed, terminated, not in your country
    BotCheck,                 // "Sign in to confirm you're not a bot", "Please sign in"
    NoJsRuntime,              // no JavaScript runtime, n challenge failed, only images
    Http403,                  // HTTP Error 403
    FormatUnavailable,        // "Requested format is not available" in every failed attempt
    Other,                    // none of the above: the last error line
    None,                     // no error line at all
};

struct FailureReason {
    FailureKind kind = FailureKind::None;
    // The tool's own words for it: the deciding line without "ERROR: ", the "[youtube] <id>: "
    // prefix and the command-line advice that follows (" Use --cookies…"), on one line, at most
    // REASON_LIMIT bytes. Empty for None.
    std::string reason;
};

inline constexpr std::size_t REASON_LIMIT = 240;

// The most telling failure in the lines of a job (UTF-8, as the runner hands them out).
//
// Lines read: "ERROR: …" and the runner's "[ERROR] …"; the last line of a Python traceback
// ("FileNotFoundError: …", "sqlite3.OperationalError: …"); "WARNING: …" (for the JavaScript
// runtime and ffmpeg only); "[download] Got error: …" (HTTP errors of single fragments). Every
// other line is noise, so a title or a link that happens to hold the words changes nothing.
// A line that begins with "[Attempt " starts a new attempt; without such lines the whole
// output is one attempt.
//
// Precedence, strongest first, and why:
//  1. CookieStoreUnreadable: yt-dlp stops while loading the cookies, before it asks the site
//     anything, so the attempts with cookies never started; what the others said is secondary.
//  2. NoNetwork: when every attempt that failed with an error failed to reach the site, nothing
//     else it said can be trusted to be the cause.
//  3. FfmpegMissing: an attempt got as far as merging or converting, so the site delivered; the
//     missing tool is what broke it.
//  3a. SubtitlesFailed, 3b. SponsorBlockUnreachable: the video came, and an option asked of
//     Preferences › Downloads failed after it; the network words in their lines are about the
//     subtitles' or SponsorBlock's request, not the site's, so they count for nothing else.
//  4. RateLimited: the site refuses this connection for now, and answers it with "Video
//     unavailable … try again later" and bot checks; those follow from it.
//  5. PrivateVideo, 6. AgeCheck, 7. VideoUnavailable: what the video itself is; the same
//     whichever client asks. Private and age come first, as YouTube also gives them as the
//     reason after "Video unavailable.".
//  8. BotCheck: a refusal of this client and connection; the other clients' missing formats
//     follow from it.
//  9. NoJsRuntime: without the player's challenge solved, formats go missing and downloads get
//     HTTP 403; both follow from it.
// 10. Http403.
// 11. FormatUnavailable, only when every attempt that failed with an error said so (a ladder
//     asks for formats that a video may simply lack).
// 12. NoNetwork again, when only some attempts could not reach the site while others got
//     answers: a passing fault, less telling than any answer.
// 13. Other: the last error line that is not a missing format, else the last error line.
// 14. None.
// Within a kind, the reason is the last line that showed it, an error line before a warning
// or a fragment's line.
FailureReason find_failure_reason(std::span<const std::string> lines);

// For a download that succeeded: the tool's words (as tool_message_text gives them) that
// subtitles asked for were not there, read in the last attempt (the one that succeeded), or
// empty. yt-dlp goes on without them and says so as an "[info]" line or a warning.
std::string find_missing_subtitles(std::span<const std::string> lines);

// A stable English name for logs and tests ("BotCheck").
std::string_view failure_kind_name(FailureKind kind);

// A tool's message as one short line: "ERROR: ", "WARNING: ", "[ERROR] ", "[download] Got
// error: ", a Python exception's name, and an "[extractor] <id>: " prefix removed; the
// command-line advice and the "(caused by …)" detail cut off; blanks trimmed, control
// characters made blanks; at most REASON_LIMIT bytes, cut at a blank where one is near and
// ended with "…", never inside a UTF-8 sequence.
std::string tool_message_text(std::string_view line);

}  // namespace orbek
