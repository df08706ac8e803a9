#pragma once
// Which tools there are, where they were found and which versions they are: `yt-dlp.exe
// --version`, `ffmpeg.exe -version` and `deno --version`, run in the background with a time
// limit each.
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "tool_locations.h"
#include "tool_versions.h"

namespace orbek {

struct ToolReport {
    bool yt_dlp_found = false;
    bool ffmpeg_found = false;
    bool deno_found = false;
    std::optional<YtDlpVersion> yt_dlp;  // absent: missing, or no version could be read
    std::optional<std::string> ffmpeg;
    std::optional<std::string> deno;
    // yt-dlp or ffmpeg did not answer within the time limit. A deno that does not answer only
    // leaves its version unknown: the program does not run it.
    bool timed_out = false;
    // The files checked (where each tool was found, else beside the program: the "not found"
    // path) and where the look at the check's start found them.
    std::string yt_dlp_path, ffmpeg_path, deno_path;
    ToolPlaces places;
};

class ToolCheck : public QObject {
    Q_OBJECT
  public:
    static constexpr int TIME_LIMIT_MS = 20000;

    explicit ToolCheck(QObject* parent = nullptr);
    ~ToolCheck() override;

    // Looks for the tools again (refresh_tool_locations) and starts a check, unless one runs;
    // the result comes as checked().
    void start();
    bool running() const { return running_; }
    const std::optional<ToolReport>& last() const { return last_; }
    void set_time_limit_ms(int ms) { time_limit_ms_ = ms; }

    // What the check's thread shares with the object.
    struct Shared;

  Q_SIGNALS:
    void checked(const orbek::ToolReport& report);

  private:
    std::shared_ptr<Shared> shared_;
    bool running_ = false;
    int time_limit_ms_ = TIME_LIMIT_MS;
    std::optional<ToolReport> last_;
};

}  // namespace orbek
