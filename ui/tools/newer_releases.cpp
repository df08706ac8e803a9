#include "tools/newer_releases.h"

#include <QCoreApplication>

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "common/fs_paths.h"
#include "fetch/module_fetcher.h"
#include "jobs/tool_check.h"
#include "settings/settings.h"
#include "tool_locations.h"
#include "tool_versions.h"
#include "tools/tool_files.h"

/* TRANSLATOR orbek::NewerReleases

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

using fetch::ReleaseInfo;
using fetch::Tool;

namespace {

// The whole numbers of a version, in order: "v2.1.4" → 2, 1, 4; "2025.10.22.1" → 2025, 10, 22,
// 1. What follows a number within a part ("4-rc1") is not counted. Empty when a part has none.
std::vector<qint64> numbers_of(QString version) {
    if (version.startsWith(u'v')) version.remove(0, 1);
    static const QRegularExpression leading(QStringLiteral("^(\\d{1,18})"));
    std::vector<qint64> numbers;
    for (const QString& part : version.split(u'.')) {
        const QRegularExpressionMatch m = leading.match(part);
        if (!m.hasMatch()) return {};
        numbers.push_back(m.captured(1).toLongLong());
    }
    return numbers;
}

bool newer_numbers(const QString& release, const QString& installed) {
    const std::vector<qint64> a = numbers_of(release), b = numbers_of(installed);
    if (a.empty() || b.empty()) return false;
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end());
}

// A file in the tools folder (the program's own in portable use) that is no link to a file
// elsewhere.
bool replaceable_at(const QString& path, ToolPlace place) {
    const bool in_tools_folder =
        place == ToolPlace::ToolsFolder || (place == ToolPlace::BesideProgram && portable());
    return in_tools_folder && !QFileInfo(path).isSymLink();
}

}  // namespace

InstalledTool installed_tool(const ToolReport& report, Tool tool) {
    InstalledTool t;
    switch (tool) {
        case Tool::YtDlp:
            t.found = report.yt_dlp_found;
            t.path = qstr(report.yt_dlp_path);
            t.replaceable = t.found && replaceable_at(t.path, report.places.yt_dlp);
            if (report.yt_dlp) t.version = qstr(report.yt_dlp->text);
            break;
        case Tool::Ffmpeg:
            t.found = report.ffmpeg_found;
            t.path = qstr(report.ffmpeg_path);
            t.replaceable = t.found && replaceable_at(t.path, report.places.ffmpeg);
            if (report.ffmpeg) t.version = qstr(*report.ffmpeg);
            if (t.found) t.file_time = QFileInfo(t.path).lastModified();
            break;
        case Tool::Deno:
            t.found = report.deno_found;
            t.path = qstr(report.deno_path);
            t.replaceable = t.found && replaceable_at(t.path, report.places.deno);
            if (report.deno) t.version = qstr(*report.deno);
            break;
    }
    return t;
}

bool is_newer(Tool tool, const ReleaseInfo& release, const InstalledTool& installed) {
    if (!installed.found) return false;
    switch (tool) {
        case Tool::YtDlp: {
            // Both must be versions yt-dlp could print: a date that exists, and what follows it.
            if (!parse_yt_dlp_version(release.tag.toStdString()) ||
                !parse_yt_dlp_version(installed.version.toStdString()))
                return false;
            return newer_numbers(release.tag, installed.version);
        }
        case Tool::Deno:
            return newer_numbers(release.tag, installed.version);
        case Tool::Ffmpeg:
            if (!release.published.isValid() || !installed.file_time.isValid()) return false;
            return release.published > installed.file_time.addDays(FFMPEG_NEWER_AFTER_DAYS);
    }
    return false;
}

QString release_label(Tool tool, const ReleaseInfo& release) {
    if (tool == Tool::Ffmpeg && release.published.isValid())
        return QCoreApplication::translate("orbek::NewerReleases", "the build of %1")
            .arg(release.published.toUTC().date().toString(Qt::ISODate));
    if (tool == Tool::Deno && release.tag.startsWith(u'v')) return release.tag.mid(1);
    return release.tag;
}

NewerReleases::NewerReleases(Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {}

NewerReleases::~NewerReleases() = default;

void NewerReleases::look(const ToolReport& report) {
    if (!settings_.check_tool_releases() || !asked_.empty()) return;
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    if (settings_.tool_releases_checked().get() == today) return;
    for (Tool tool : {Tool::YtDlp, Tool::Ffmpeg, Tool::Deno}) {
        const InstalledTool installed = installed_tool(report, tool);
        if (installed.replaceable) asked_.push_back({tool, installed, false, std::nullopt});
    }
    if (asked_.empty()) return;
    settings_.tool_releases_checked() = today;
    fetcher_ = new fetch::ModuleFetcher(this);
    fetcher_->set_channel(settings_.yt_dlp_channel().get() == QLatin1String("nightly")
                              ? fetch::Channel::Nightly
                              : fetch::Channel::Stable);
    connect(fetcher_, &fetch::ModuleFetcher::lookedUp, this,
            [this](Tool tool, const ReleaseInfo& info) { answered(tool, info); });
    connect(fetcher_, &fetch::ModuleFetcher::lookUpFailed, this,
            [this](Tool tool, const QString&) { answered(tool, std::nullopt); });
    for (const Asked& a : asked_) fetcher_->look_up(a.tool);
}

void NewerReleases::answered(Tool tool, const std::optional<ReleaseInfo>& release) {
    for (Asked& a : asked_)
        if (a.tool == tool && !a.answered) {
            a.answered = true;
            a.release = release;
            break;
        }
    if (!std::all_of(asked_.begin(), asked_.end(), [](const Asked& a) { return a.answered; }))
        return;
    QStringList newer;
    for (const Asked& a : asked_) {
        if (!a.release || !is_newer(a.tool, *a.release, a.installed)) continue;
        const QString label = release_label(a.tool, *a.release);
        newer << (a.tool == Tool::Ffmpeg
                      ? QStringLiteral("%1 (%2)").arg(fetch::tool_name(a.tool), label)
                      : tr("%1 %2 (installed: %3)")
                            .arg(fetch::tool_name(a.tool), label, a.installed.version));
    }
    Q_EMIT found(
        newer.isEmpty()
            ? QString()
            : tr("Newer releases of the tools: %1.").arg(newer.join(QStringLiteral(", "))));
}

}  // namespace orbek
