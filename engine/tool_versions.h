#pragma once
// The tools' versions, the age of yt-dlp, and the result of yt-dlp's self-update, read from
// what the tools print. Nothing here throws on odd output: what cannot be read is absent.
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbek {

// yt-dlp's version is its release date: "2023.03.04", a second release of a day
// "2025.10.22.1", a nightly build "2025.12.26.180113" (with the time of day).
struct YtDlpVersion {
    std::string text;                  // as printed: "2025.10.22.1"
    std::chrono::year_month_day date;  // 2025-10-22, always a valid date
};

// yt-dlp is called old when its release lies more than this many days before today.
inline constexpr int YT_DLP_OLD_AFTER_DAYS = 90;

// The version in the output of `yt-dlp --version` (lines end at LF or CR; blanks around a line
// are ignored): the first line that is a version and nothing else. Absent when no line
// is, or when its date does not exist ("2023.02.30").
std::optional<YtDlpVersion> parse_yt_dlp_version(std::string_view output);

// Whole days from the release date to today; negative when the release lies after today (a
// clock set wrong, or a build from the future).
int yt_dlp_age_days(const YtDlpVersion& version, std::chrono::year_month_day today);

// Today's date in the computer's own time zone.
std::chrono::year_month_day local_today();

// The version word of `ffmpeg -version`, from the first line that starts with
// "ffmpeg version ": "5.1.2-3" of "ffmpeg version 5.1.2-3 Copyright (c) 2000-2022 …", also
// "n6.1", "N-112345-gabcdef", "2023-01-01-git-…"; the word ends at a blank or a control
// character. Absent when no line starts so or the word is empty or longer than 80 bytes.
std::optional<std::string> parse_ffmpeg_version(std::string_view output);

// The version word of `deno --version`, by the same rules from the first line that starts with
// "deno ": "2.1.4" of "deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)".
std::optional<std::string> parse_deno_version(std::string_view output);

// A whole number with a comma between groups of three digits: 1383 → "1,383".
std::string with_thousands_separators(long long n);

// Why `yt-dlp -U` did not update, from its "ERROR: " line.
enum class UpdateFailure {
    PackageManager,        // "You installed yt-dlp with a package manager or setup.py; …"
    Pip,                   // "You installed yt-dlp with pip or using the wheel from PyPi; …"
    UnpackagedExecutable,  // "Auto-update is not supported for unpackaged Windows executable; …"
    FromSource,            // "You cannot update when running from source code; …"
    UnofficialBuild,       // "You are using an unofficial build of yt-dlp; …"
    NotWritable,           // "Unable to write to <file>; try running as administrator"
    Unreachable,           // "Unable to obtain version info (…)", "Unable to download …"
    Other,                 // anything else: the reason is the last error line, or the last line
};

struct UpdateOutcome {
    enum class Result { Updated, UpToDate, Failed };
    Result result = Result::Failed;
    // Updated: the new version; UpToDate: the current one. The bare version ("2024.12.13" of
    // "stable@2024.12.13 from yt-dlp/yt-dlp"); empty when the line names none.
    std::string version;
    UpdateFailure failure = UpdateFailure::Other;  // Failed only
    // Failed: the tool's own words (tool_message_text of the deciding line), empty when it
    // printed nothing.
    std::string reason;
};

// The result of a `yt-dlp -U` run from its lines. "Updated yt-dlp to …" and "yt-dlp is up to
// date (…)" decide; without either it failed, for the reason of the last "ERROR: " (or the
// runner's "[ERROR] ") line, or without one for an unknown reason in the last line printed.
// The exit code adds nothing: current versions exit with 100 after a failure, but Debian's
// 2023.03.04 exits with 0 after "Unable to obtain version info", so only the text is read.
UpdateOutcome read_update_outcome(std::span<const std::string> lines);

}  // namespace orbek
