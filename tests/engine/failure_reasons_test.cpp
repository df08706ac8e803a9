#include "failure_reasons.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "process_runner.h"

namespace orbek {
namespace {

using Lines = std::vector<std::string>;

// One attempt as the job's log holds it: the window's header, yt-dlp's usual chatter, the
// tool's lines of the case, and the window's line after the failure. The header names the
// cookie options and the link, as a real one does; they must change nothing.
Lines attempt(const Lines& tool_lines) {
    Lines out{
        "[Attempt 1/3] /opt/orbek/yt-dlp.exe --newline --ffmpeg-location /opt/orbek "
        "--cookies-from-browser firefox --extractor-args youtube:player_client=tv -f "
        "bestvideo[height<=1080][fps>=24]+bestaudio/best[height<=1080] -- "
        "https://www.youtube.com/watch?v=dQw4w9WgXcQ",
        "[youtube] Extracting URL: https://www.youtube.com/watch?v=dQw4w9WgXcQ",
        "[youtube] dQw4w9WgXcQ: Downloading webpage",
        "[youtube] dQw4w9WgXcQ: Downloading tv client config",
        "[youtube] dQw4w9WgXcQ: Downloading player 0004de42",
    };
    out.insert(out.end(), tool_lines.begin(), tool_lines.end());
    out.push_back("Attempt 1 failed (exit 1)\u2026");
    return out;
}

Lines job(std::initializer_list<Lines> attempts) {
    Lines out;
    for (const Lines& a : attempts) {
        const Lines lines = attempt(a);
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

const std::string COOKIE_ADVICE =
    " Use --cookies-from-browser or --cookies for the authentication. See  "
    "https://github.com/yt-dlp/yt-dlp/wiki/FAQ#how-do-i-pass-cookies-to-yt-dlp  for how to "
    "manually pass cookies. Also see  "
    "https://github.com/yt-dlp/yt-dlp/wiki/Extractors#exporting-youtube-cookies  for tips on "
    "effectively exporting YouTube cookies";
const std::string BOT = "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you\u2019re not a bot." +
                        COOKIE_ADVICE;
const std::string FORMAT =
    "ERROR: [youtube] dQw4w9WgXcQ: Requested format is not available. Use --list-formats for a "
    "list of available formats";
const std::string NO_JS =
    "WARNING: [youtube] No supported JavaScript runtime could be found. Only deno is enabled by "
    "default; to use another runtime add --js-runtimes RUNTIME[:PATH] to your command/config. "
    "YouTube extraction without a JS runtime has been deprecated, and some formats may be "
    "missing. See  https://github.com/yt-dlp/yt-dlp/wiki/EJS  for details on installing one";
const std::string NAME_RESOLUTION =
    "ERROR: [youtube] dQw4w9WgXcQ: Unable to download webpage: <urlopen error [Errno -3] "
    "Temporary failure in name resolution> (caused by URLError(gaierror(-3, 'Temporary failure "
    "in name resolution')))";
const std::string FRAGMENT_403 =
    "[download] Got error: HTTP Error 403: Forbidden. Retrying fragment 47 (2/10)...";
const std::string PROGRESS =
    "[download]  45.2% of ~ 12.34MiB at  1.23MiB/s ETA 00:10 (frag 3/10)";

struct Case {
    const char* what;
    Lines lines;
    FailureKind kind;
    std::string reason;
};

void check(const Case& c) {
    const FailureReason r = find_failure_reason(c.lines);
    EXPECT_EQ(failure_kind_name(r.kind), failure_kind_name(c.kind)) << c.what;
    EXPECT_EQ(r.reason, c.reason) << c.what;
}

TEST(FailureReason, EachKindFromYtDlpsOwnLines) {
    const Case cases[] = {
        // Sign-in and bot checks: the apostrophe as U+2019, as ASCII, and as a Windows console
        // passes it on (U+FFFD).
        {"bot check", job({{BOT}}), FailureKind::BotCheck,
         "Sign in to confirm you\u2019re not a bot."},
        {"bot check through a Windows console",
         job({{"ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you\uFFFDre not a bot." +
               COOKIE_ADVICE}}),
         FailureKind::BotCheck, "Sign in to confirm you\uFFFDre not a bot."},
        {"bot check, ASCII apostrophe and YouTube's second sentence",
         job({{"ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you're not a bot. This helps "
               "protect our community. Learn more"}}),
         FailureKind::BotCheck,
         "Sign in to confirm you're not a bot. This helps protect our community. Learn more"},
        {"age check",
         job({{"ERROR: [youtube] a1B2c3D4e5F: Sign in to confirm your age. This video may be "
               "inappropriate for some users." +
               COOKIE_ADVICE}}),
         FailureKind::AgeCheck,
         "Sign in to confirm your age. This video may be inappropriate for some users."},
        {"private video",
         job({{"ERROR: [youtube] a1B2c3D4e5F: Private video. Sign in if you've been granted "
               "access to this video." +
               COOKIE_ADVICE}}),
         FailureKind::PrivateVideo,
         "Private video. Sign in if you've been granted access to this video."},

        // The cookie store: Debian's 2023.03.04 ends in a traceback whose source lines hold the
        // same words, indented.
        {"no Firefox profile (a traceback)",
         job({{"[Cookies] Extracting cookies from firefox", "Traceback (most recent call last):",
               "  File \"/usr/lib/python3/dist-packages/yt_dlp/cookies.py\", line 118, in "
               "_extract_firefox_cookies",
               "    raise FileNotFoundError(f'could not find firefox cookies database in "
               "{search_root}')",
               "FileNotFoundError: could not find firefox cookies database in "
               "/home/u/.mozilla/firefox"}}),
         FailureKind::CookieStoreUnreadable,
         "could not find firefox cookies database in /home/u/.mozilla/firefox"},
        {"Chrome's store locked",
         job({{"ERROR: Could not copy Chrome cookie database. See  "
               "https://github.com/yt-dlp/yt-dlp/issues/7271  for more info"}}),
         FailureKind::CookieStoreUnreadable, "Could not copy Chrome cookie database."},
        {"Chrome's store encrypted",
         job({{"ERROR: Failed to decrypt with DPAPI. See  "
               "https://github.com/yt-dlp/yt-dlp/issues/10927  for more info"}}),
         FailureKind::CookieStoreUnreadable, "Failed to decrypt with DPAPI."},
        {"store in use", job({{"sqlite3.OperationalError: database is locked"}}),
         FailureKind::CookieStoreUnreadable, "database is locked"},

        // The JavaScript runtime: warnings, with the error they lead to.
        {"no runtime, so no formats", job({{NO_JS, FORMAT}, {NO_JS, FORMAT}}),
         FailureKind::NoJsRuntime,
         "No supported JavaScript runtime could be found. Only deno is enabled by default"},
        {"n challenge, so 403",
         job({{"WARNING: [youtube] dQw4w9WgXcQ: n challenge solving failed: Some formats may be "
               "missing. Ensure you have a supported JavaScript runtime and challenge solver "
               "script distribution installed. Review any warnings presented before this "
               "message. For more details, refer to  https://github.com/yt-dlp/yt-dlp/wiki/EJS",
               FRAGMENT_403, "ERROR: unable to download video data: HTTP Error 403: Forbidden"}}),
         FailureKind::NoJsRuntime,
         "n challenge solving failed: Some formats may be missing. Ensure you have a supported "
         "JavaScript runtime and challenge solver script distribution installed. Review any "
         "warnings presented before this message."},
        {"only images",
         job({{"WARNING: Only images are available for download. use --list-formats to see them",
               FORMAT}}),
         FailureKind::NoJsRuntime, "Only images are available for download."},

        {"format missing in every attempt", job({{FORMAT}, {FORMAT}, {FORMAT}}),
         FailureKind::FormatUnavailable, "Requested format is not available."},
        {"403, an error line before the fragments' lines",
         job({{PROGRESS, FRAGMENT_403, FRAGMENT_403,
               "ERROR: unable to download video data: HTTP Error 403: Forbidden"}}),
         FailureKind::Http403, "unable to download video data: HTTP Error 403: Forbidden"},
        {"403 of fragments only",
         job({{PROGRESS, FRAGMENT_403, "ERROR: fragment 1 not found, unable to continue"}}),
         FailureKind::Http403, "HTTP Error 403: Forbidden."},
        {"429",
         job({{"ERROR: [youtube] dQw4w9WgXcQ: Unable to download API page: HTTP Error 429: Too "
               "Many Requests (caused by <HTTPError 429: Too Many Requests>)"}}),
         FailureKind::RateLimited, "Unable to download API page: HTTP Error 429: Too Many Requests"},
        {"rate-limited, said as unavailable",
         job({{"ERROR: [youtube] dQw4w9WgXcQ: Video unavailable. This content isn\u2019t "
               "available, try again later. The current session has been rate-limited by "
               "YouTube for up to an hour. For more information, refer to  "
               "https://github.com/yt-dlp/yt-dlp/wiki/Extractors"
               "#this-content-isnt-available-try-again-later"}}),
         FailureKind::RateLimited,
         "Video unavailable. This content isn\u2019t available, try again later. The current "
         "session has been rate-limited by YouTube for up to an hour."},

        // The video itself, with YouTube's reason kept.
        {"removed",
         job({{"ERROR: [youtube] a1B2c3D4e5F: Video unavailable. This video has been removed by "
               "the uploader"}}),
         FailureKind::VideoUnavailable, "Video unavailable. This video has been removed by the uploader"},
        {"not in this country",
         job({{"ERROR: [youtube] a1B2c3D4e5F: Video unavailable. The uploader has not made this "
               "video available in your country"}}),
         FailureKind::VideoUnavailable,
         "Video unavailable. The uploader has not made this video available in your country"},
        {"account terminated",
         job({{"ERROR: [youtube] a1B2c3D4e5F: Video unavailable. This video is no longer "
               "available because the YouTube account associated with this video has been "
               "terminated."}}),
         FailureKind::VideoUnavailable,
         "Video unavailable. This video is no longer available because the YouTube account "
         "associated with this video has been terminated."},

        {"ffmpeg missing at the end",
         job({{PROGRESS, "[download] 100% of 12.34MiB in 00:00:02 at 5.12MiB/s",
               "ERROR: Postprocessing: ffmpeg not found. Please install or provide the path "
               "using --ffmpeg-location"}}),
         FailureKind::FfmpegMissing, "Postprocessing: ffmpeg not found."},
        {"ffprobe missing for the audio",
         job({{"ERROR: Postprocessing: ffprobe and ffmpeg not found. Please install or provide "
               "the path using --ffmpeg-location"}}),
         FailureKind::FfmpegMissing, "Postprocessing: ffprobe and ffmpeg not found."},

        // No network, in every attempt; the runtime warning that comes before the network is
        // asked anything does not count against it.
        {"name resolution", job({{NO_JS, NAME_RESOLUTION}, {NAME_RESOLUTION}}),
         FailureKind::NoNetwork,
         "Unable to download webpage: <urlopen error [Errno -3] Temporary failure in name "
         "resolution>"},
        {"connection refused",
         job({{"ERROR: [youtube] dQw4w9WgXcQ: Unable to download API page: <urlopen error "
               "[Errno 111] Connection refused> (caused by URLError(ConnectionRefusedError(111, "
               "'Connection refused')))"}}),
         FailureKind::NoNetwork,
         "Unable to download API page: <urlopen error [Errno 111] Connection refused>"},
        {"timed out, Windows' name lookup",
         job({{"ERROR: [youtube] dQw4w9WgXcQ: Unable to download webpage: The read operation "
               "timed out (caused by TransportError('The read operation timed out'))"},
              {"ERROR: [youtube] dQw4w9WgXcQ: Unable to download webpage: <urlopen error [Errno "
               "11001] getaddrinfo failed> (caused by URLError(gaierror(11001, 'getaddrinfo "
               "failed')))"}}),
         FailureKind::NoNetwork,
         "Unable to download webpage: <urlopen error [Errno 11001] getaddrinfo failed>"},

        // Anything else: the last error line, without the bug report request.
        {"something else",
         job({{"ERROR: [youtube] a1B2c3D4e5F: This live event will begin in 3 hours."},
              {"ERROR: [youtube] a1B2c3D4e5F: Unable to extract yt initial data; please report "
               "this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the "
               "appropriate issue template. Confirm you are on the latest version using  "
               "yt-dlp -U"}}),
         FailureKind::Other, "Unable to extract yt initial data"},
        {"the runner could not start the tool",
         job({{"[ERROR] Could not start /opt/orbek/yt-dlp.exe: No such file or directory"}}),
         FailureKind::Other, "Could not start /opt/orbek/yt-dlp.exe: No such file or directory"},
    };
    for (const Case& c : cases) check(c);
}

TEST(FailureReason, PrecedenceBetweenAttempts) {
    const std::string TIMED_OUT =
        "ERROR: [youtube] dQw4w9WgXcQ: Unable to download webpage: The read operation timed out";
    const std::string UNKNOWN = "ERROR: [youtube] dQw4w9WgXcQ: Something new broke";
    const Case cases[] = {
        {"the cookie store before the bot check of the attempt without cookies",
         job({{"ERROR: Could not copy Chrome cookie database."}, {BOT}}),
         FailureKind::CookieStoreUnreadable, "Could not copy Chrome cookie database."},
        {"ffmpeg after a download before another attempt's bot check",
         job({{"WARNING: You have requested merging of multiple formats but ffmpeg is not "
               "installed. The formats won't be merged",
               "ERROR: Postprocessing: Conversion failed!"},
              {BOT}}),
         FailureKind::FfmpegMissing,
         "You have requested merging of multiple formats but ffmpeg is not installed. The "
         "formats won't be merged"},
        {"private, given as the reason of an unavailable video",
         job({{"ERROR: [youtube] a1B2c3D4e5F: Video unavailable. This video is private"}}),
         FailureKind::PrivateVideo, "Video unavailable. This video is private"},
        {"the video itself before a bot check",
         job({{BOT}, {"ERROR: [youtube] a1B2c3D4e5F: Video unavailable"}}),
         FailureKind::VideoUnavailable, "Video unavailable"},
        {"a bot check before the missing formats it leads to", job({{FORMAT}, {BOT}, {FORMAT}}),
         FailureKind::BotCheck, "Sign in to confirm you\u2019re not a bot."},
        {"a bot check before the runtime warning", job({{NO_JS, BOT}}), FailureKind::BotCheck,
         "Sign in to confirm you\u2019re not a bot."},
        {"403 before missing formats",
         job({{FORMAT}, {"ERROR: unable to download video data: HTTP Error 403: Forbidden"}}),
         FailureKind::Http403, "unable to download video data: HTTP Error 403: Forbidden"},
        {"a format missing in one attempt only is no reason", job({{FORMAT}, {UNKNOWN}, {FORMAT}}),
         FailureKind::Other, "Something new broke"},
        {"the network in some attempts only: after any answer", job({{TIMED_OUT}, {BOT}}),
         FailureKind::BotCheck, "Sign in to confirm you\u2019re not a bot."},
        {"the network in some attempts only: before the rest", job({{TIMED_OUT}, {UNKNOWN}}),
         FailureKind::NoNetwork, "Unable to download webpage: The read operation timed out"},
        {"the last of one kind", job({{"ERROR: [youtube] a: Video unavailable"},
                                      {"ERROR: [youtube] b: Video unavailable. This video has "
                                       "been removed by the uploader"}}),
         FailureKind::VideoUnavailable, "Video unavailable. This video has been removed by the uploader"},
    };
    for (const Case& c : cases) check(c);
}

// The options of Preferences › Downloads fail after the video came: their lines name other
// servers' network errors and HTTP 429, which must not read as the site's.
TEST(FailureReason, TheDownloadOptionsOwnFailures) {
    const std::string SUBS_429 =
        "ERROR: Unable to download video subtitles for 'en': HTTP Error 429: Too Many Requests";
    const std::string SPONSOR =
        "ERROR: Postprocessing: Unable to communicate with SponsorBlock API: <urlopen error "
        "[Errno -3] Temporary failure in name resolution>";
    const Case cases[] = {
        {"subtitles refused in every attempt", job({{SUBS_429}, {SUBS_429}}),
         FailureKind::SubtitlesFailed,
         "Unable to download video subtitles for 'en': HTTP Error 429: Too Many Requests"},
        {"subtitles over a connection that broke: not the site's network",
         job({{"ERROR: Unable to download video subtitles for 'de': <urlopen error [Errno 111] "
               "Connection refused>"}}),
         FailureKind::SubtitlesFailed,
         "Unable to download video subtitles for 'de': <urlopen error [Errno 111] Connection "
         "refused>"},
        {"SponsorBlock unreachable, its name lookup is not the site's", job({{SPONSOR}}),
         FailureKind::SponsorBlockUnreachable,
         "Postprocessing: Unable to communicate with SponsorBlock API: <urlopen error [Errno -3] "
         "Temporary failure in name resolution>"},
        {"SponsorBlock's retries are warnings, the error decides",
         job({{"WARNING: Unable to communicate with SponsorBlock API: <urlopen error timed out>. "
               "Retrying (1/3)...",
               BOT}}),
         FailureKind::BotCheck, "Sign in to confirm you\u2019re not a bot."},
        {"the site's bot check in one attempt, the subtitles in the next", job({{BOT}, {SUBS_429}}),
         FailureKind::SubtitlesFailed,
         "Unable to download video subtitles for 'en': HTTP Error 429: Too Many Requests"},
        {"the site unreachable in every attempt still comes first",
         job({{NAME_RESOLUTION}, {NAME_RESOLUTION}}), FailureKind::NoNetwork,
         "Unable to download webpage: <urlopen error [Errno -3] Temporary failure in name "
         "resolution>"},
    };
    for (const Case& c : cases) check(c);
}

TEST(FailureReason, SubtitlesMissingFromADownloadThatSucceeded) {
    struct Missing {
        const char* what;
        Lines lines;
        std::string said;
    };
    const Missing cases[] = {
        {"none in the languages asked (Debian's 2023.03.04)",
         {"[Attempt 1/2] yt-dlp.exe --write-subs --sub-langs xx,-live_chat -- link",
          "[info] There's no subtitles for the requested languages",
          "[download] 100% of 1.00MiB in 00:00:01 at 1.00MiB/s"},
         "There's no subtitles for the requested languages"},
        {"newer wording",
         {"[info] There are no subtitles for the requested languages"},
         "There are no subtitles for the requested languages"},
        {"one language of several",
         {"WARNING: de subtitles not available for dQw4w9WgXcQ",
          "[info] Writing video "
          "subtitles to: a.en.vtt"},
         "de subtitles not available for dQw4w9WgXcQ"},
        {"only the attempt that succeeded counts",
         {"[Attempt 1/2] yt-dlp.exe -- link",
          "[info] There's no subtitles for the requested "
          "languages",
          "ERROR: Requested format is not available", "Attempt 1 failed (exit 1)\u2026",
          "[Attempt 2/2] yt-dlp.exe -- link", "[info] Writing video subtitles to: a.en.vtt"},
         ""},
        {"a title that says it is no message",
         {"[download] Destination: There's no subtitles for the requested languages.mp4"},
         ""},
    };
    for (const Missing& c : cases) EXPECT_EQ(find_missing_subtitles(c.lines), c.said) << c.what;
}

TEST(FailureReason, NoiseIsNoReason) {
    const Case cases[] = {
        {"nothing", {}, FailureKind::None, ""},
        {"a run without errors",
         job({{PROGRESS, "WARNING: [youtube] Falling back to generic n function search"}}),
         FailureKind::None, ""},
        // A title and a link with the words in them, on lines that are no messages.
        {"words in a title",
         {"[Attempt 1/1] /opt/orbek/yt-dlp.exe -- https://www.youtube.com/watch?v=Sign_in_to",
          "[download] Destination: /home/u/Downloads/Video unavailable - not a bot, HTTP Error "
          "403 [dQw4w9WgXcQ].f137.mp4",
          "[info] Private video ffmpeg not found: Downloading 1 format(s): 137+140",
          "ERROR: [youtube] dQw4w9WgXcQ: This live event will begin in 3 hours."},
         FailureKind::Other, "This live event will begin in 3 hours."},
        // Without the window's headers the whole output is one attempt, and so every attempt
        // missed a format; with them, only one of two did.
        {"no headers: one attempt", {"ERROR: Something else", FORMAT},
         FailureKind::FormatUnavailable, "Requested format is not available."},
        {"headers: two attempts", job({{"ERROR: Something else"}, {FORMAT}}), FailureKind::Other,
         "Something else"},
    };
    for (const Case& c : cases) check(c);
}

// Whole runs of the real tool as the window logged them: its chatter (cookies, the generic
// extractor's warning, thumbnails, progress, the merge) is no reason; an attempt that missed the
// format is one only while no later attempt failed otherwise.
TEST(FailureReason, RecordedRunsOfTheRealTool) {
    const struct {
        const char* file;
        FailureKind kind;
        std::string reason;
    } cases[] = {
        {"list_formats.txt", FailureKind::None, ""},
        {"audio_m4a.txt", FailureKind::None, ""},
        {"already_downloaded.txt", FailureKind::None, ""},
        {"audio_over_video.txt", FailureKind::None, ""},
        {"video_mp4.txt", FailureKind::FormatUnavailable, "Requested format is not available."},
        {"video_mkv_after_fallback.txt", FailureKind::FormatUnavailable,
         "Requested format is not available."},
    };
    for (const auto& c : cases) {
        std::ifstream in(std::string(ORBEK_RECORDED_DIR) + "/" + c.file);
        ASSERT_TRUE(in) << c.file;
        Lines lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_GT(lines.size(), 5u) << c.file;
        check({c.file, lines, c.kind, c.reason});
    }
}

TEST(FailureReason, HugeOutputAndHugeLines) {
    Lines lines(200000, PROGRESS);
    lines.push_back("ERROR: " + std::string(4 << 20, 'x'));  // a 4 MiB line
    FailureReason r = find_failure_reason(lines);
    EXPECT_EQ(r.kind, FailureKind::Other);
    EXPECT_LE(r.reason.size(), REASON_LIMIT);
    EXPECT_TRUE(r.reason.ends_with("\u2026"));

    lines.push_back(BOT);
    r = find_failure_reason(lines);
    EXPECT_EQ(r.kind, FailureKind::BotCheck);
    EXPECT_EQ(r.reason, "Sign in to confirm you\u2019re not a bot.");
}

TEST(FailureReason, MessageTextIsOneShortLineOfWholeCharacters) {
    // Cut at a blank near the limit, or inside a long word at a character's edge.
    std::string words;
    while (words.size() < 600) words += "d\u00e9j\u00e0 vu ";
    const std::string letters(300, 'a');
    std::string accents;
    while (accents.size() < 600) accents += "\u00e9";
    for (const std::string& text : {words, letters, accents, "\U0001F3AC" + accents}) {
        const std::string out = tool_message_text("ERROR: " + text);
        EXPECT_LE(out.size(), REASON_LIMIT) << text.substr(0, 20);
        EXPECT_GE(out.size(), REASON_LIMIT - 40) << text.substr(0, 20);
        EXPECT_TRUE(out.ends_with("\u2026")) << out;
        EXPECT_EQ(to_valid_utf8(out), out) << "cut inside a character";
    }
    // Only the first kilobytes of a line are read; a character across their end is left out
    // whole. (Control characters before it collapse to nothing.)
    const std::string across = "ERROR: " + std::string(8192 - 8, '\x01') + "\u00e9x";
    ASSERT_EQ(across.substr(8191, 2), "\u00e9");
    EXPECT_EQ(to_valid_utf8(tool_message_text(across)), tool_message_text(across));
    EXPECT_EQ(tool_message_text("ERROR: [youtube] x: a\tb\r\nc  d\x7f"), "a b c d");
    EXPECT_EQ(tool_message_text("   "), "");
    // A message that is nothing but an address stays, rather than becoming nothing.
    EXPECT_EQ(tool_message_text("ERROR: Unsupported URL: https://example.com/x"),
              "Unsupported URL: https://example.com/x");
}

}  // namespace
}  // namespace orbek
