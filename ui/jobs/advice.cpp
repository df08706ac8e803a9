/*
 * Puts the results of tool checks, downloads and yt-dlp updates into the sentences the user reads.
 * The functions keep no state between calls: each builds its text from its arguments and the
 * current translation. An empty string means there is nothing to say, and the functions that
 * combine hints rely on it to move on to the next candidate. Tool output passes through quoted
 * before it is set into a sentence, and menu paths come from two small helpers, so that they read
 * the same in every hint.
 */
#include "jobs/advice.h"

#include <QCoreApplication>

#include "jobs/number_words.h"

/* TRANSLATOR orbek::Advice

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

// failure_hint searches its finished text for this exact string to see whether the user is already
// sent to the update. A hint that names this menu item must therefore insert it through this
// function, not spell it out.
QString update_item() {
    return QCoreApplication::translate("orbek::Advice", "Settings › Update yt-dlp…");
}
// The full stop is part of the text, so a sentence that ends with this path adds none of its own.
QString downloads_page() {
    return QCoreApplication::translate("orbek::Advice", "Settings › Preferences… › Downloads.");
}

QString words(const std::string& text) {
    return QString::fromStdString(text);
}

// The tool's own words as the end of a sentence.
QString quoted(const std::string& reason) {
    // The sentences around a quoted reason bring their own punctuation: "Video unavailable." set
    // into "yt-dlp said: %1." would otherwise end in two stops. A reason made only of full stops
    // comes out empty, which update_hint treats as no reason.
    QString text = words(reason);
    while (text.endsWith(u'.')) text.chop(1);
    return text;
}

}  // namespace

QString missing_tools_hint(const ToolReport& report, const QString& folder) {
    QStringList missing;
    if (!report.yt_dlp_found) missing << QStringLiteral("yt-dlp.exe");
    if (!report.ffmpeg_found) missing << QStringLiteral("ffmpeg.exe");
    // From here on the list holds one or two names, yt-dlp first, and the two sentences below
    // cover exactly those cases.
    if (missing.isEmpty()) return {};
    const QString where = folder.isEmpty()
                              ? QCoreApplication::translate("orbek::Advice", "the current folder")
                              : folder;
    // Both values go into one arg call, which fills all the places in a single pass. With chained
    // calls, a folder whose name contains "%2" could be taken for a place to fill.
    if (missing.size() == 1)
        return QCoreApplication::translate(
                   "orbek::Advice",
                   "%1 was not found in %2. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) "
                   "beside the program.")
            .arg(missing.front(), where);
    return QCoreApplication::translate(
               "orbek::Advice",
               "%1 and %2 were not found in %3. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) "
               "beside the program.")
        .arg(missing.at(0), missing.at(1), where);
}

QString old_yt_dlp_hint(const YtDlpVersion& version, std::chrono::year_month_day today) {
    const int days = yt_dlp_age_days(version, today);
    // The limit itself still passes: an age equal to YT_DLP_OLD_AFTER_DAYS gives an empty string,
    // and one day more gives the hint.
    if (days <= YT_DLP_OLD_AFTER_DAYS) return {};
    return QCoreApplication::translate(
               "orbek::Advice",
               "yt-dlp %1 is %2 days old; YouTube downloads often fail with an old "
               "yt-dlp. %3")
        .arg(words(version.text), grouped_number(days), update_item());
}

// Uses the same age test as old_yt_dlp_hint, so the two are empty for the same versions and a
// caller may swap one for the other. It names no menu item, which suits text that has already sent
// the user to the update or reports that it failed.
QString old_yt_dlp_note(const YtDlpVersion& version, std::chrono::year_month_day today) {
    const int days = yt_dlp_age_days(version, today);
    if (days <= YT_DLP_OLD_AFTER_DAYS) return {};
    return QCoreApplication::translate("orbek::Advice", "(yt-dlp %1 is %2 days old.)")
        .arg(words(version.text), grouped_number(days));
}

namespace {

QString timed_out_hint() {
    return QCoreApplication::translate(
               "orbek::Advice",
               "A tool beside the program did not answer within %1 seconds. "
               "Replace it with a current yt-dlp.exe or ffmpeg.exe.")
        .arg(ToolCheck::TIME_LIMIT_MS / 1000);
}

}  // namespace

QString tool_report_hint(const ToolReport& report, const QString& folder,
                         std::chrono::year_month_day today) {
    // Only the first finding is reported, in order of how much it blocks: a missing tool, then one
    // that did not answer, then mere age.
    QString hint = missing_tools_hint(report, folder);
    if (!hint.isEmpty()) return hint;
    if (report.timed_out) return timed_out_hint();
    // The version is optional; without one there is no age to judge and the result is empty.
    if (report.yt_dlp) return old_yt_dlp_hint(*report.yt_dlp, today);
    return {};
}

QString after_failed_update_hint(const QString& failure, const ToolReport& report,
                                 const QString& folder, std::chrono::year_month_day today) {
    QString more = missing_tools_hint(report, folder);
    // Each step fills in only while more is still empty, which keeps the priority of
    // tool_report_hint; just the last step differs, giving the short note instead of the full
    // hint.
    if (more.isEmpty() && report.timed_out) more = timed_out_hint();
    if (more.isEmpty() && report.yt_dlp) more = old_yt_dlp_note(*report.yt_dlp, today);
    if (failure.isEmpty()) return more;
    // The joining space is added only when both parts have text, so neither a leading nor a
    // trailing blank can appear.
    return more.isEmpty() ? failure : failure + u' ' + more;
}

QString failure_hint(const FailureReason& reason, const CookieAdvice& cookies,
                     const std::optional<YtDlpVersion>& old_yt_dlp,
                     std::chrono::year_month_day today) {
    const QString said = quoted(reason.reason);
    QString hint;
    // There is no default case: a new FailureKind needs its own case here, or hint stays empty and
    // the user is not told what failed.
    switch (reason.kind) {
        case FailureKind::None:
            // Returns before the version is looked at, so an old yt-dlp is not mentioned when
            // nothing failed.
            return {};
        case FailureKind::BotCheck:
            // The remedy is the caller's wording, set in as the last sentence; the template puts
            // no full stop after it.
            hint = QCoreApplication::translate(
                       "orbek::Advice", "YouTube wants a sign-in to confirm you are not a bot. %1")
                       .arg(cookies.sign_in);
            break;
        case FailureKind::AgeCheck:
            hint = QCoreApplication::translate(
                       "orbek::Advice", "This video is age-restricted: YouTube wants a sign-in. %1")
                       .arg(cookies.sign_in);
            break;
        case FailureKind::PrivateVideo:
            hint = QCoreApplication::translate(
                       "orbek::Advice",
                       "This video is private; only an account it is shared with can "
                       "see it. %1")
                       .arg(cookies.sign_in);
            break;
        case FailureKind::CookieStoreUnreadable:
            // One arg call for both values, so a "%2" within the tool's own words stays as it is.
            hint = QCoreApplication::translate("orbek::Advice",
                                               "The browser's cookies could not be read (%1). %2")
                       .arg(said, cookies.cookie_store);
            break;
        case FailureKind::NoJsRuntime:
            // This hint and the next two name the update item, which makes the age check at the
            // end add the short note only.
            hint = QCoreApplication::translate(
                       "orbek::Advice",
                       "yt-dlp needs deno to read YouTube's pages. Put deno (deno.exe "
                       "on Windows) beside the program or on PATH, and update yt-dlp: "
                       "%1")
                       .arg(update_item());
            break;
        case FailureKind::FormatUnavailable:
            hint = QCoreApplication::translate(
                       "orbek::Advice",
                       "YouTube offered none of the formats asked for; a newer yt-dlp "
                       "usually finds them: %1")
                       .arg(update_item());
            break;
        case FailureKind::Http403:
            hint = QCoreApplication::translate(
                       "orbek::Advice",
                       "YouTube refused the download (HTTP 403); a newer yt-dlp usually "
                       "gets past it: %1")
                       .arg(update_item());
            break;
        case FailureKind::RateLimited:
            hint = QCoreApplication::translate(
                       "orbek::Advice",
                       "YouTube limits this connection for now (too many requests). "
                       "Wait an hour, or sign in: %1")
                       .arg(cookies.sign_in);
            break;
        case FailureKind::VideoUnavailable:
            hint = QCoreApplication::translate("orbek::Advice", "The video cannot be had: %1.")
                       .arg(said);
            break;
        case FailureKind::FfmpegMissing:
            hint = QCoreApplication::translate(
                "orbek::Advice",
                "yt-dlp did not find ffmpeg. Put ffmpeg.exe and ffprobe.exe "
                "beside the program.");
            break;
        case FailureKind::SubtitlesFailed:
            // Looks for the digits anywhere in the raw reason. "HTTP Error 429: Too Many Requests"
            // gets the advice to wait, while "HTTP Error 404: Not Found" gets the general
            // sentence.
            hint = reason.reason.find("429") != std::string::npos
                       ? QCoreApplication::translate(
                             "orbek::Advice",
                             "YouTube refused the subtitles for now (%1). Try again later, or "
                             "download without them: %2")
                             .arg(said, downloads_page())
                       : QCoreApplication::translate(
                             "orbek::Advice",
                             "The subtitles could not be fetched (%1). Try again, or download "
                             "without them: %2")
                             .arg(said, downloads_page());
            break;
        case FailureKind::SponsorBlockUnreachable:
            hint = QCoreApplication::translate(
                       "orbek::Advice",
                       "SponsorBlock's server could not be reached (%1). Try again later, or "
                       "turn SponsorBlock off: %2")
                       .arg(said, downloads_page());
            break;
        case FailureKind::NoNetwork:
            hint =
                QCoreApplication::translate("orbek::Advice",
                                            "The site could not be reached (%1). Check the network "
                                            "connection.")
                    .arg(said);
            break;
        case FailureKind::Other:
            // With no advice of its own to give, this kind passes on yt-dlp's words.
            hint = QCoreApplication::translate("orbek::Advice", "yt-dlp said: %1.").arg(said);
            break;
    }
    if (old_yt_dlp) {
        // The age is worked out again from today, so a version that is not past the limit adds
        // nothing even when the caller passes one.
        const QString old = old_yt_dlp_hint(*old_yt_dlp, today);
        // After an HTTP 403 the hint already names the update item, so only "(yt-dlp 2023.03.04 is
        // 1,383 days old.)" follows. After a bot check the full hint is added, unless the cookie
        // advice set into the text names that item itself.
        if (!old.isEmpty() && !hint.contains(update_item()))
            hint += u' ' + old;
        else if (!old.isEmpty())
            hint += u' ' + old_yt_dlp_note(*old_yt_dlp, today);
    }
    return hint;
}

// The reason loses its final stop because the sentence goes on after it; the closing stop comes
// from downloads_page.
QString missing_subtitles_hint(const std::string& said) {
    return QCoreApplication::translate(
               "orbek::Advice",
               "Downloaded without subtitles: %1. Other languages, or the auto-generated ones, "
               "can be chosen in %2")
        .arg(quoted(said), downloads_page());
}

QString update_status(const UpdateOutcome& outcome) {
    const QString version = words(outcome.version);
    switch (outcome.result) {
        case UpdateOutcome::Result::Updated:
            // With an empty version the text would end in the blank before %1; trimmed removes it.
            return QCoreApplication::translate("orbek::Advice", "✅ yt-dlp updated to %1")
                .arg(version)
                .trimmed();
        case UpdateOutcome::Result::UpToDate:
            return version.isEmpty()
                       ? QCoreApplication::translate("orbek::Advice", "✅ yt-dlp is up to date")
                       : QCoreApplication::translate("orbek::Advice", "✅ yt-dlp is up to date (%1)")
                             .arg(version);
        // Leaves the switch for the return below, which also gives the function a value for a
        // result no case names.
        case UpdateOutcome::Result::Failed:
            break;
    }
    return QCoreApplication::translate("orbek::Advice", "❌ yt-dlp update failed");
}

QString update_hint(const UpdateOutcome& outcome) {
    // The failure field is read only after a failed update; for the other results it is ignored.
    if (outcome.result != UpdateOutcome::Result::Failed) return {};
    const QString said = quoted(outcome.reason);
    switch (outcome.failure) {
        case UpdateFailure::PackageManager:
#ifdef Q_OS_WIN
            return QCoreApplication::translate(
                "orbek::Advice",
                "This yt-dlp was installed by a package manager, which must "
                "update it; or put the standalone yt-dlp.exe from yt-dlp's "
                "releases beside the program.");
#else
            // The file must bear the name yt-dlp.exe on this platform too, the same name
            // missing_tools_hint asks for, hence the closing words.
            return QCoreApplication::translate(
                "orbek::Advice",
                "This yt-dlp was installed by the system's package manager: "
                "update it there (for example sudo apt install --only-upgrade "
                "yt-dlp), or put the standalone yt-dlp from yt-dlp's releases "
                "beside the program, named yt-dlp.exe.");
#endif
        case UpdateFailure::Pip:
            return QCoreApplication::translate(
                "orbek::Advice",
                "This yt-dlp was installed with pip: update it with pip "
                "(python3 -m pip install -U yt-dlp).");
        case UpdateFailure::UnpackagedExecutable:
            return QCoreApplication::translate(
                "orbek::Advice",
                "This yt-dlp.exe cannot update itself: download the current "
                "yt-dlp.exe from yt-dlp's releases and put it beside the "
                "program.");
        case UpdateFailure::FromSource:
            return QCoreApplication::translate(
                "orbek::Advice",
                "This yt-dlp runs from its source code: update it with git, "
                "or put the standalone yt-dlp beside the program.");
        case UpdateFailure::UnofficialBuild:
            return QCoreApplication::translate(
                "orbek::Advice",
                "This is not an official build of yt-dlp: update it where it "
                "came from, or put the standalone yt-dlp beside the program.");
        case UpdateFailure::NotWritable:
            // Here and in the next case the cause lies outside yt-dlp, so its own words are quoted
            // to show which folder or connection problem it met.
            return QCoreApplication::translate(
                       "orbek::Advice",
                       "The program's folder is not writable (%1): update as a user "
                       "who may write there, or move the program to a folder of your "
                       "own.")
                .arg(said);
        case UpdateFailure::Unreachable:
            return QCoreApplication::translate(
                       "orbek::Advice",
                       "yt-dlp could not reach its releases (%1). Check the network "
                       "connection, or try again later.")
                .arg(said);
        // Goes on to the general answer below, as does a value without a case.
        case UpdateFailure::Other:
            break;
    }
    // Without this test an empty reason would read "yt-dlp said: ."; the user is pointed to the
    // log instead.
    return said.isEmpty()
               ? QCoreApplication::translate("orbek::Advice",
                                             "yt-dlp gave no reason; its output is in the log.")
               : QCoreApplication::translate("orbek::Advice", "yt-dlp said: %1.").arg(said);
}

}  // namespace orbek
