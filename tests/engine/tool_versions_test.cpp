/*
 * Checks the readers of what the tools print, with sample output written out as literals. The
 * version readers take raw text and give back an optional, empty when the text does not fit. A
 * yt-dlp date read this way then goes into the age count, which takes the day to compare with as
 * an argument, so the expected ages hold on whatever day the tests run. The update reader takes a
 * list of lines and sorts them into a result, a version, a kind of failure and a reason. The tests
 * share no state and may run in any order.
 */
#include "tool_versions.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace orbek {
namespace {

using namespace std::chrono;
using Lines = std::vector<std::string>;

// The line has to be a version as a whole, which is how the warning that mentions "3.8" is passed
// over and the line after it is read.
TEST(YtDlpVersion, ReadsTheReleaseDateOfEveryForm) {
    const struct {
        // The expected text keeps the digits as printed, a fourth number included, but loses the
        // blanks and line ends around them: "  2024.02.29\t" gives "2024.02.29".
        std::string output, text;
        // The fourth number has no part in the date, so 2025.10.22.1 is simply 22 October 2025.
        // Month and day may have one digit: 2021.1.9 is 9 January 2021.
        year_month_day date;
    } cases[] = {
        {"2023.03.04\n", "2023.03.04", 2023y / 3 / 4},
        {"2025.10.22.1\r\n", "2025.10.22.1", 2025y / 10 / 22},
        {"2025.12.26.180113 \r\n", "2025.12.26.180113", 2025y / 12 / 26},
        {"  2024.02.29\t", "2024.02.29", 2024y / 2 / 29},
        {"2021.1.9", "2021.1.9", 2021y / 1 / 9},
        // A line of something else before it (a Python warning) is passed over.
        {"Deprecated Feature: Support for Python version 3.8 has been deprecated\n2024.12.13\n",
         "2024.12.13", 2024y / 12 / 13},
    };
    for (const auto& c : cases) {
        const auto v = parse_yt_dlp_version(c.output);
        // ASSERT rather than EXPECT, since the lines below dereference the optional and must not
        // run when it is empty.
        ASSERT_TRUE(v) << c.output;
        EXPECT_EQ(v->text, c.text);
        EXPECT_EQ(v->date, c.date) << c.output;
    }
}

// Digits in the right shape are not enough, the day must exist: 2023.02.29 is refused where
// 2024.02.29 above is read. Widths count too: a fourth number of six digits is read above, one of
// seven is refused here.
TEST(YtDlpVersion, MalformedOutputGivesNothing) {
    // The length 11 keeps the NUL after the ten characters of the date in the string. Without it
    // the constructor would stop at the NUL and leave a valid version.
    const std::string cases[] = {
        "", "\n\r\n", "2023.3", "2023.03", "2023.13.01", "2023.00.10", "2023.02.29",
        "2023.04.31", "2023.03.00", "yt-dlp 2023.03.04", "v2023.03.04", "2023.03.04-dev",
        "2023.03.04.", ".2023.03.04", "2023..03.04", "2023.03.04.1.2", "2023.03.04.1234567",
        "20233.03.04", "923.03.04", "2023.003.04", "2023.03.004", "99999999999999999999.01.01",
        "2023.-3.04", "2023.+3.04", "2023.03.04 (pip)", std::string("2023.03.04\0", 11),
        "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x93.03.04",  // full-width digits
        "Traceback (most recent call last):\n  File \"yt_dlp/__main__.py\"\nImportError: x",
        std::string(100000, '9'),
    };
    // The cut keeps a failure message short for the case of 100000 digits.
    for (const std::string& output : cases)
        EXPECT_FALSE(parse_yt_dlp_version(output)) << output.substr(0, 40);
}

TEST(YtDlpVersion, AgeInDaysAgainstTheGivenDay) {
    // Dereferences without a check, so pass it well-formed versions only. It returns by value
    // because the optional is gone when the call ends.
    const auto v = [](std::string_view text) { return *parse_yt_dlp_version(text); };
    // Mar 4 2023 to Mar 4 2026 is 366 + 365 + 365 = 1096 days, and Mar 4 to Dec 16 is
    // 27 + 30 + 31 + 30 + 31 + 31 + 30 + 31 + 30 + 16 = 287 more.
    EXPECT_EQ(yt_dlp_age_days(v("2023.03.04"), 2026y / 12 / 16), 1383);
    EXPECT_EQ(yt_dlp_age_days(v("2025.12.26.180113"), 2025y / 12 / 26), 0);
    EXPECT_EQ(yt_dlp_age_days(v("2024.02.28"), 2024y / 3 / 1), 2);  // a leap day between
    EXPECT_EQ(yt_dlp_age_days(v("2023.02.28"), 2023y / 3 / 1), 1);
    // Ties the constant to a counted span: 9 days left in October, 30 in November, 31 in December
    // and 20 in January make 90.
    EXPECT_EQ(yt_dlp_age_days(v("2025.10.22.1"), 2026y / 1 / 20), YT_DLP_OLD_AFTER_DAYS);
    EXPECT_EQ(yt_dlp_age_days(v("2026.01.02"), 2026y / 1 / 1), -1);  // a clock set back
    // Today differs from run to run, so all that can be checked is that it is a real calendar day.
    EXPECT_TRUE(local_today().ok());
}

// The words "ffmpeg version" must open the line, so a shell's "ffmpeg: not found" gives nothing.
// The version itself is free text, as builds name themselves in many ways, but a word of 81
// characters is refused.
TEST(FfmpegVersion, TheWordAfterFfmpegVersion) {
    const struct {
        std::string output;
        std::optional<std::string> version;
    } cases[] = {
        {"ffmpeg version 5.1.2-3 Copyright (c) 2000-2022 the FFmpeg developers\nbuilt with gcc 12",
         "5.1.2-3"},
        {"ffmpeg version n6.1 Copyright (c) 2000-2023 the FFmpeg developers\r\n", "n6.1"},
        {"ffmpeg version N-112345-gabcdef Copyright", "N-112345-gabcdef"},
        {"ffmpeg version 2023-01-01-git-abc123-full_build-www.gyan.dev Copyright",
         "2023-01-01-git-abc123-full_build-www.gyan.dev"},
        {"ffmpeg version 7.1\n", "7.1"},
        {"\nffmpeg version 6.0\tCopyright", "6.0"},
        {"ffmpeg version 13\r\x88\n", "13"},  // a lone CR ends the line, as in the runner
        {"ffmpeg version 6.1\x0b\x01", "6.1"},
        {"", std::nullopt},
        {"ffmpeg version \n", std::nullopt},
        {"ffmpeg version", std::nullopt},
        {"ffprobe version 5.1.2 Copyright", std::nullopt},
        {"sh: 1: ffmpeg: not found", std::nullopt},
        {"ffmpeg version " + std::string(81, 'x'), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_ffmpeg_version(c.output), c.version) << c.output;
}

// The blank after "deno" is part of the match, or "denort 2.1.4" would pass for it. A build suffix
// such as "+abc1234" stays in the version, while the part in brackets does not.
TEST(DenoVersion, TheWordAfterDeno) {
    const struct {
        std::string output;
        std::optional<std::string> version;
    } cases[] = {
        {"deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)\nv8 13.0.245.12-rusty\n"
         "typescript 5.6.2\n",
         "2.1.4"},
        {"deno 2.5.0 (stable, release, x86_64-pc-windows-msvc)\r\nv8 14.0\r\n", "2.5.0"},
        {"deno 1.46.3+abc1234 (canary, release, aarch64-apple-darwin)", "1.46.3+abc1234"},
        {"\ndeno 2.0.0\n", "2.0.0"},
        {"v8 13.0\ntypescript 5.6.2", std::nullopt},
        {"denort 2.1.4 (stable)", std::nullopt},
        {"deno \n", std::nullopt},
        {"deno", std::nullopt},
        {"", std::nullopt},
        {"deno " + std::string(81, '1'), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_deno_version(c.output), c.version) << c.output;
}

TEST(ThousandsSeparators, GroupsOfThree) {
    // LLONG_MIN is here because its positive counterpart does not fit a long long: code that
    // negates the number before grouping the digits overflows on it. -999 checks that the sign is
    // not counted as a digit, which would give "-,999".
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},          {7, "7"},         {999, "999"},
        {1000, "1,000"},   {1383, "1,383"},  {1234567, "1,234,567"},
        {-1500, "-1,500"}, {-999, "-999"},   {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(with_thousands_separators(n), text) << n;
}

// Wordings overlap, so the order of the checks matters: the oldest package manager message also
// names pip, yet must come out as PackageManager and not as Pip.
TEST(UpdateOutcome, FromYtDlpsOwnLines) {
    using R = UpdateOutcome::Result;
    using F = UpdateFailure;
    // Names the version before the update. In the "updated" case it comes first, so a reader that
    // took the first version it met would report 2023.03.04 instead of 2025.12.08.
    const std::string CURRENT = "Current version: stable@2023.03.04 from yt-dlp/yt-dlp";
    const std::string LATEST = "Latest version: stable@2025.12.08 from yt-dlp/yt-dlp";
    const struct {
        const char* what;
        Lines lines;
        R result;
        // Empty on failure, even when a "Latest version" line came before the error. On success it
        // is the bare number, without the channel before "@" or the ";" of the old wording.
        std::string version;
        // Has meaning only with a Failed result; the successful cases expect Other here.
        F failure;
        // The message without its "ERROR: " or "[ERROR] " mark. Advice such as "Use that to
        // update" stays, but "Please try again later or visit" and its link are cut. With several
        // errors the last one counts; with none, the last line that is not blank, less the
        // exception's name: "OSError: [Errno 28] ..." becomes "[Errno 28] ...".
        std::string reason;
    } cases[] = {
        {"current", {LATEST, "yt-dlp is up to date (stable@2025.12.08 from yt-dlp/yt-dlp)"},
         R::UpToDate, "2025.12.08", F::Other, ""},
        {"current, old wording", {"yt-dlp is up to date (2023.03.04)"}, R::UpToDate,
         "2023.03.04", F::Other, ""},
        {"updated",
         {CURRENT, LATEST, "Current Build Hash: 5b7c0e4a",
          "Updating to stable@2025.12.08 from yt-dlp/yt-dlp ...",
          "Updated yt-dlp to stable@2025.12.08 from yt-dlp/yt-dlp"},
         R::Updated, "2025.12.08", F::Other, ""},
        {"updated, nightly",
         {"Updated yt-dlp to nightly@2025.12.26.180113 from yt-dlp/yt-dlp-nightly-builds\r"},
         R::Updated, "2025.12.26.180113", F::Other, ""},
        {"updated, old wording",
         {"Updated yt-dlp to version 2021.10.22; Restart yt-dlp to use the new version"},
         R::Updated, "2021.10.22", F::Other, ""},

        {"package manager",
         {CURRENT, LATEST,
          "ERROR: You installed yt-dlp with a package manager or setup.py; Use that to update"},
         R::Failed, "", F::PackageManager,
         "You installed yt-dlp with a package manager or setup.py; Use that to update"},
        {"package manager, oldest wording",
         {"ERROR: It looks like you installed yt-dlp with a package manager, pip, setup.py or a "
          "tarball; Use that to update"},
         R::Failed, "", F::PackageManager,
         "It looks like you installed yt-dlp with a package manager, pip, setup.py or a tarball; "
         "Use that to update"},
        {"pip",
         {CURRENT, LATEST,
          "ERROR: You installed yt-dlp with pip or using the wheel from PyPi; Use that to update"},
         R::Failed, "", F::Pip,
         "You installed yt-dlp with pip or using the wheel from PyPi; Use that to update"},
        {"unpackaged Windows executable",
         {"ERROR: Auto-update is not supported for unpackaged Windows executable; Re-download "
          "the latest release"},
         R::Failed, "", F::UnpackagedExecutable,
         "Auto-update is not supported for unpackaged Windows executable; Re-download the "
         "latest release"},
        {"source", {"ERROR: You cannot update when running from source code; Use git to pull "
                    "the latest changes"},
         R::Failed, "", F::FromSource,
         "You cannot update when running from source code; Use git to pull the latest changes"},
        {"unofficial build",
         {"ERROR: You are using an unofficial build of yt-dlp; Build the executable again"},
         R::Failed, "", F::UnofficialBuild,
         "You are using an unofficial build of yt-dlp; Build the executable again"},
        {"not writable",
         {CURRENT, LATEST,
          "ERROR: Unable to write to C:\\Program Files\\ORBEK\\yt-dlp.exe; try running as "
          "administrator"},
         R::Failed, "", F::NotWritable,
         "Unable to write to C:\\Program Files\\ORBEK\\yt-dlp.exe; try running as administrator"},
        {"no network",
         {"ERROR: Unable to obtain version info (<urlopen error [Errno -3] Temporary failure in "
          "name resolution>); Please try again later or visit  "
          "https://github.com/yt-dlp/yt-dlp/releases/latest"},
         R::Failed, "", F::Unreachable,
         "Unable to obtain version info (<urlopen error [Errno -3] Temporary failure in name "
         "resolution>)"},
        {"no network, Debian's 2023.03.04",
         {"ERROR: Unable to obtain version info; Please try again later or visit  "
          "https://github.com/yt-dlp/yt-dlp/releases/latest"},
         R::Failed, "", F::Unreachable, "Unable to obtain version info"},
        {"unknown error: the last one",
         {"ERROR: First thing", "WARNING: something", "ERROR: Something new went wrong"},
         R::Failed, "", F::Other, "Something new went wrong"},
        {"a crash without an error line",
         {"Traceback (most recent call last):", "  File \"yt_dlp/update.py\", line 5",
          "OSError: [Errno 28] No space left on device", ""},
         R::Failed, "", F::Other, "[Errno 28] No space left on device"},
        {"the tool could not start",
         {"[ERROR] Could not start /opt/orbek/yt-dlp.exe: No such file or directory"}, R::Failed,
         "", F::Other, "Could not start /opt/orbek/yt-dlp.exe: No such file or directory"},
        {"nothing printed", {}, R::Failed, "", F::Other, ""},
    };
    for (const auto& c : cases) {
        // No lines at all is a valid input too, and reads as a failure of kind Other with an empty
        // reason.
        const UpdateOutcome o = read_update_outcome(c.lines);
        EXPECT_EQ(o.result, c.result) << c.what;
        EXPECT_EQ(o.version, c.version) << c.what;
        EXPECT_EQ(o.failure, c.failure) << c.what;
        EXPECT_EQ(o.reason, c.reason) << c.what;
    }
}

}  // namespace
}  // namespace orbek
