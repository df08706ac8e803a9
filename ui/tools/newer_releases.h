#pragma once
// Whether a tool's newest release is newer than the one installed, and the look for newer
// releases at start, which the user turns on in Preferences (off, nothing is asked of the
// network). The look only says what it found: nothing is replaced unless the user asks.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <vector>

#include "fetch/release_info.h"
#include "fetch/tool_sources.h"

namespace orbek {

namespace fetch {
class ModuleFetcher;
}
class Settings;
struct ToolReport;

// A tool as the tool check found it.
struct InstalledTool {
    bool found = false;
    // The tools window can put a new one in its place: it is in the tools folder (the program's
    // own folder in portable use) and is no link to a file elsewhere (a system's copy, which its
    // package manager keeps).
    bool replaceable = false;
    QString version;      // as the tool prints it ("2025.10.22", deno's "2.1.4"); empty: unknown
    QDateTime file_time;  // ffmpeg: when its file was last written; invalid: unknown
    QString path;
};

InstalledTool installed_tool(const ToolReport& report, fetch::Tool tool);

// A build of ffmpeg counts as newer only this many days after the installed one: the builds
// are made every day from ffmpeg's newest source, and a month-old ffmpeg serves yt-dlp well.
inline constexpr int FFMPEG_NEWER_AFTER_DAYS = 30;

// Whether release is newer than installed: yt-dlp's date versions part by part ("2025.10.22.1"
// after "2025.10.22", a nightly's time of day after that day's release); deno's tag "v2.2.0"
// against its "2.1.4", number by number; ffmpeg's builds (always tagged "latest") by the day
// they were published against the installed file's time. False when either is not known.
bool is_newer(fetch::Tool tool, const fetch::ReleaseInfo& release, const InstalledTool& installed);

// How the user's texts name a release: "2025.12.08", deno's "2.2.0", ffmpeg's "the build of
// 2025-12-01".
QString release_label(fetch::Tool tool, const fetch::ReleaseInfo& release);

class NewerReleases : public QObject {
    Q_OBJECT
  public:
    explicit NewerReleases(Settings& settings, QObject* parent = nullptr);
    ~NewerReleases() override;

    // Once the tool check has said what is installed: when the user turned the look on and it
    // has not looked today, asks for the newest release of each tool the tools window could
    // replace, and remembers the day. found() follows when every answer is in.
    void look(const ToolReport& report);

  Q_SIGNALS:
    // For the hint line: "Newer releases of the tools: yt-dlp 2025.12.08 (installed:
    // 2025.10.22)."; empty when none is newer or no answer came.
    void found(const QString& words);

  private:
    struct Asked {
        fetch::Tool tool;
        InstalledTool installed;
        bool answered = false;
        std::optional<fetch::ReleaseInfo> release;
    };
    void answered(fetch::Tool tool, const std::optional<fetch::ReleaseInfo>& release);

    Settings& settings_;
    // Made only when a look is made: before that the program holds no network access at all.
    fetch::ModuleFetcher* fetcher_ = nullptr;
    std::vector<Asked> asked_;
};

}  // namespace orbek
