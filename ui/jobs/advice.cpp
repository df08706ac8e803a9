/*
 * Turns findings about yt-dlp and ffmpeg into the English sentences shown to the user. Each
 * function builds its text from its arguments alone and keeps no state, so the calls need no
 * order. An empty string means there is nothing to say, and the functions that combine findings
 * rely on that to move on to the next one or to leave out a part. Words taken from a tool go
 * through one helper that drops their closing full stops, so that the sentence around them
 * supplies its own punctuation. The age of yt-dlp has a long form that sends the user to the
 * update and a short one for texts that already deal with it.
 */
#include "jobs/advice.h"

namespace orbek {

namespace {

// Besides being shown, this text is searched for in failure_hint to learn whether a hint already
// points to the update. A hint that spelled out the menu path by itself would escape that search
// as soon as the two wordings differed.
const QString UPDATE_ITEM = QStringLiteral("Settings › Update yt-dlp…");
// Carries its own full stop, so the texts that end with it add none.
const QString DOWNLOADS_PAGE = QStringLiteral("Settings › Preferences… › Downloads.");

// fromStdString reads the bytes as UTF-8.
QString words(const std::string& text) {
    return QString::fromStdString(text);
}

// The tool's own words as the end of a sentence.
QString quoted(const std::string& reason) {
    // Takes off every closing full stop, not just one: "Not available..." becomes "Not available".
    // Callers can then put the words before a full stop or inside parentheses. Text that is empty
    // or nothing but full stops comes back empty.
    QString text = words(reason);
    while (text.endsWith(u'.')) text.chop(1);
    return text;
}

}  // namespace

QString missing_tools_hint(const ToolReport& report, const QString& folder) {
    QStringList missing;
    if (!report.yt_dlp_found) missing << QStringLiteral("yt-dlp.exe");
    if (!report.ffmpeg_found) missing << QStringLiteral("ffmpeg.exe");
    // The empty result is what tells tool_report_hint and after_failed_update_hint to look at
    // their next finding.
    if (missing.isEmpty()) return {};
    const QString where = folder.isEmpty() ? QStringLiteral("the current folder") : folder;
    // With both tools gone this reads "yt-dlp.exe and ffmpeg.exe were not found in …"; with one,
    // "ffmpeg.exe was not found in …". The three values go into a single arg call, which fills all
    // places in one pass, so a folder name containing "%1" is left as it is.
    return QStringLiteral(
               "%1 %2 not found in %3. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) "
               "beside the program.")
        .arg(missing.join(QStringLiteral(" and ")),
             missing.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"), where);
}

QString old_yt_dlp_hint(const YtDlpVersion& version, std::chrono::year_month_day today) {
    const int days = yt_dlp_age_days(version, today);
    // An age equal to the limit still gives no hint; one day more does. old_yt_dlp_note must use
    // the same test, since failure_hint takes a text from one as proof that the other has one too.
    if (days <= YT_DLP_OLD_AFTER_DAYS) return {};
    return QStringLiteral(
               "yt-dlp %1 is %2 days old; YouTube downloads often fail with an old "
               "yt-dlp. %3")
        .arg(words(version.text), words(with_thousands_separators(days)), UPDATE_ITEM);
}

QString old_yt_dlp_note(const YtDlpVersion& version, std::chrono::year_month_day today) {
    const int days = yt_dlp_age_days(version, today);
    if (days <= YT_DLP_OLD_AFTER_DAYS) return {};
    return QStringLiteral("(yt-dlp %1 is %2 days old.)")
        .arg(words(version.text), words(with_thousands_separators(days)));
}

namespace {

QString timed_out_hint() {
    // The seconds are worked out from the limit of the check itself, so the sentence follows a
    // change of that limit.
    return QStringLiteral(
               "A tool beside the program did not answer within %1 seconds. "
               "Replace it with a current yt-dlp.exe or ffmpeg.exe.")
        .arg(ToolCheck::TIME_LIMIT_MS / 1000);
}

}  // namespace

QString tool_report_hint(const ToolReport& report, const QString& folder,
                         std::chrono::year_month_day today) {
    // The first finding wins, and the others are not mentioned: a missing tool hides a time-out,
    // and a time-out hides the age.
    QString hint = missing_tools_hint(report, folder);
    if (!hint.isEmpty()) return hint;
    if (report.timed_out) return timed_out_hint();
    // The version is optional; without one there is no age to judge and the hint stays empty.
    if (report.yt_dlp) return old_yt_dlp_hint(*report.yt_dlp, today);
    return {};
}

QString after_failed_update_hint(const QString& failure, const ToolReport& report,
                                 const QString& folder, std::chrono::year_month_day today) {
    // Same order of findings as tool_report_hint, but the age comes as the short note, because the
    // update it would recommend has just failed.
    QString more = missing_tools_hint(report, folder);
    if (more.isEmpty() && report.timed_out) more = timed_out_hint();
    if (more.isEmpty() && report.yt_dlp) more = old_yt_dlp_note(*report.yt_dlp, today);
    if (failure.isEmpty()) return more;
    // The space is added only between two texts, so a failure with no finding is returned
    // unchanged.
    return more.isEmpty() ? failure : failure + u' ' + more;
}

QString failure_hint(const FailureReason& reason, const CookieAdvice& cookies,
                     const std::optional<YtDlpVersion>& old_yt_dlp,
                     std::chrono::year_month_day today) {
    const QString said = quoted(reason.reason);
    QString hint;
    switch (reason.kind) {
        case FailureKind::None:
            // Returns before the age is looked at: without a failure, an old yt-dlp is not
            // mentioned here.
            return {};
        case FailureKind::BotCheck:
            hint = QStringLiteral("YouTube wants a sign-in to confirm you are not a bot. %1")
                       .arg(cookies.sign_in);
            break;
        case FailureKind::AgeCheck:
            hint = QStringLiteral("This video is age-restricted: YouTube wants a sign-in. %1")
                       .arg(cookies.sign_in);
            break;
        case FailureKind::PrivateVideo:
            hint = QStringLiteral(
                       "This video is private; only an account it is shared with can "
                       "see it. %1")
                       .arg(cookies.sign_in);
            break;
        case FailureKind::CookieStoreUnreadable:
            // Both texts go into one arg call. With chained calls, a "%2" inside the tool's words
            // would be taken for the second place.
            hint = QStringLiteral("The browser's cookies could not be read (%1). %2")
                       .arg(said, cookies.cookie_store);
            break;
        case FailureKind::NoJsRuntime:
            hint = QStringLiteral(
                       "yt-dlp needs deno to read YouTube's pages. Put deno (deno.exe "
                       "on Windows) beside the program or on PATH, and update yt-dlp: "
                       "%1")
                       .arg(UPDATE_ITEM);
            break;
        case FailureKind::FormatUnavailable:
            hint = QStringLiteral(
                       "YouTube offered none of the formats asked for; a newer yt-dlp "
                       "usually finds them: %1")
                       .arg(UPDATE_ITEM);
            break;
        case FailureKind::Http403:
            hint = QStringLiteral(
                       "YouTube refused the download (HTTP 403); a newer yt-dlp usually "
                       "gets past it: %1")
                       .arg(UPDATE_ITEM);
            break;
        case FailureKind::RateLimited:
            hint = QStringLiteral(
                       "YouTube limits this connection for now (too many requests). "
                       "Wait an hour, or sign in: %1")
                       .arg(cookies.sign_in);
            break;
        case FailureKind::VideoUnavailable:
            hint = QStringLiteral("The video cannot be had: %1.").arg(said);
            break;
        case FailureKind::FfmpegMissing:
            hint = QStringLiteral(
                "yt-dlp did not find ffmpeg. Put ffmpeg.exe and ffprobe.exe "
                "beside the program.");
            break;
        case FailureKind::SubtitlesFailed:
            // 429 is HTTP's "Too Many Requests", a refusal that passes with time, so that text
            // advises trying later. Any other reason gets the general text.
            hint = reason.reason.find("429") != std::string::npos
                       ? QStringLiteral(
                             "YouTube refused the subtitles for now (%1). Try again later, or "
                             "download without them: %2")
                             .arg(said, DOWNLOADS_PAGE)
                       : QStringLiteral(
                             "The subtitles could not be fetched (%1). Try again, or download "
                             "without them: %2")
                             .arg(said, DOWNLOADS_PAGE);
            break;
        case FailureKind::SponsorBlockUnreachable:
            hint = QStringLiteral(
                       "SponsorBlock's server could not be reached (%1). Try again later, or "
                       "turn SponsorBlock off: %2")
                       .arg(said, DOWNLOADS_PAGE);
            break;
        case FailureKind::NoNetwork:
            hint = QStringLiteral(
                       "The site could not be reached (%1). Check the network "
                       "connection.")
                       .arg(said);
            break;
        case FailureKind::Other:
            hint = QStringLiteral("yt-dlp said: %1.").arg(said);
            break;
    }
    if (old_yt_dlp) {
        const QString old = old_yt_dlp_hint(*old_yt_dlp, today);
        // The menu path should appear once. After an HTTP 403, whose hint already names it, a
        // version 120 days old adds only "(yt-dlp … is 120 days old.)"; after a rate limit, the
        // full sentence with the path is added.
        if (!old.isEmpty() && !hint.contains(UPDATE_ITEM))
            hint += u' ' + old;
        else if (!old.isEmpty())
            hint += u' ' + old_yt_dlp_note(*old_yt_dlp, today);
    }
    return hint;
}

QString missing_subtitles_hint(const std::string& said) {
    return QStringLiteral(
               "Downloaded without subtitles: %1. Other languages, or the auto-generated ones, "
               "can be chosen in %2")
        .arg(quoted(said), DOWNLOADS_PAGE);
}

QString update_status(const UpdateOutcome& outcome) {
    const QString version = words(outcome.version);
    switch (outcome.result) {
        case UpdateOutcome::Result::Updated:
            return QStringLiteral("✅ yt-dlp updated to %1").arg(version).trimmed();
        case UpdateOutcome::Result::UpToDate:
            return version.isEmpty() ? QStringLiteral("✅ yt-dlp is up to date")
                                     : QStringLiteral("✅ yt-dlp is up to date (%1)").arg(version);
        case UpdateOutcome::Result::Failed:
            // The status names no cause; update_hint gives it.
            break;
    }
    return QStringLiteral("❌ yt-dlp update failed");
}

QString update_hint(const UpdateOutcome& outcome) {
    if (outcome.result != UpdateOutcome::Result::Failed) return {};
    const QString said = quoted(outcome.reason);
    switch (outcome.failure) {
        case UpdateFailure::PackageManager:
#ifdef Q_OS_WIN
            return QStringLiteral(
                "This yt-dlp was installed by a package manager, which must "
                "update it; or put the standalone yt-dlp.exe from yt-dlp's "
                "releases beside the program.");
#else
            // The standalone file needs the name yt-dlp.exe on these systems too, the name
            // missing_tools_hint also uses.
            return QStringLiteral(
                "This yt-dlp was installed by the system's package manager: "
                "update it there (for example sudo apt install --only-upgrade "
                "yt-dlp), or put the standalone yt-dlp from yt-dlp's releases "
                "beside the program, named yt-dlp.exe.");
#endif
        case UpdateFailure::Pip:
            return QStringLiteral(
                "This yt-dlp was installed with pip: update it with pip "
                "(python3 -m pip install -U yt-dlp).");
        case UpdateFailure::UnpackagedExecutable:
            return QStringLiteral(
                "This yt-dlp.exe cannot update itself: download the current "
                "yt-dlp.exe from yt-dlp's releases and put it beside the "
                "program.");
        case UpdateFailure::FromSource:
            return QStringLiteral(
                "This yt-dlp runs from its source code: update it with git, "
                "or put the standalone yt-dlp beside the program.");
        case UpdateFailure::UnofficialBuild:
            return QStringLiteral(
                "This is not an official build of yt-dlp: update it where it "
                "came from, or put the standalone yt-dlp beside the program.");
        case UpdateFailure::NotWritable:
            return QStringLiteral(
                       "The program's folder is not writable (%1): update as a user "
                       "who may write there, or move the program to a folder of your "
                       "own.")
                .arg(said);
        case UpdateFailure::Unreachable:
            return QStringLiteral(
                       "yt-dlp could not reach its releases (%1). Check the network "
                       "connection, or try again later.")
                .arg(said);
        case UpdateFailure::Other:
            break;
    }
    // Reached for a failure without advice of its own. A reason made only of full stops counts as
    // none, because the test is on the stripped words.
    return said.isEmpty() ? QStringLiteral("yt-dlp gave no reason; its output is in the log.")
                          : QStringLiteral("yt-dlp said: %1.").arg(said);
}

}  // namespace orbek
