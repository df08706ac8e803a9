#pragma once
// What the hint line says: what went wrong, in a sentence, and what to do about it.
#include <QString>
#include <chrono>
#include <optional>

#include "failure_reasons.h"
#include "jobs/tool_check.h"
#include "tool_versions.h"

namespace orbek {

// What to do about cookies, in the words of the program's own cookie settings: when YouTube wants
// a sign-in, and when the browser's cookies cannot be read.
struct CookieAdvice {
    QString sign_in;
    QString cookie_store;
};

// The missing tools, where they were looked for, and where they must go; empty when both are
// there. folder: the program's folder; empty for a start by bare name (the current folder).
QString missing_tools_hint(const ToolReport& report, const QString& folder);

// "yt-dlp 2023.03.04 is 1,383 days old; …", or empty while yt-dlp is not older than 90 days.
QString old_yt_dlp_hint(const YtDlpVersion& version, std::chrono::year_month_day today);

// "(yt-dlp 2023.03.04 is 1,383 days old.)": the age alone, or empty while it is not older than
// 90 days.
QString old_yt_dlp_note(const YtDlpVersion& version, std::chrono::year_month_day today);

// What a tool check has to say: the missing tools, else an old yt-dlp, else nothing.
QString tool_report_hint(const ToolReport& report, const QString& folder,
                         std::chrono::year_month_day today);

// What the hint says when a tool check follows a failed update: the update's reason (failure)
// first, then what the check found (missing tools, a tool that did not answer, or only the age
// of yt-dlp, without sending the user back to the update).
QString after_failed_update_hint(const QString& failure, const ToolReport& report,
                                 const QString& folder, std::chrono::year_month_day today);

// Why a download failed and what to do; empty for no reason. old_yt_dlp: the version when it
// is older than 90 days, to say so too.
QString failure_hint(const FailureReason& reason, const CookieAdvice& cookies,
                     const std::optional<YtDlpVersion>& old_yt_dlp,
                     std::chrono::year_month_day today);

// After a download that succeeded without the subtitles asked for: yt-dlp's words (said) and
// where to choose others.
QString missing_subtitles_hint(const std::string& said);

// The status line at the end of an update of yt-dlp, and its hint (empty after a success).
QString update_status(const UpdateOutcome& outcome);
QString update_hint(const UpdateOutcome& outcome);

}  // namespace orbek
