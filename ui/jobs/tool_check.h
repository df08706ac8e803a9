#pragma once
// Which tools stand beside the program and which versions they are: `yt-dlp.exe --version` and
// `ffmpeg.exe -version`, run in the background with a time limit each.
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "tool_versions.h"

namespace orbek {

struct ToolReport {
    bool yt_dlp_found = false;
    bool ffmpeg_found = false;
    std::optional<YtDlpVersion> yt_dlp;  // absent: missing, or no version could be read
    std::optional<std::string> ffmpeg;
    bool timed_out = false;  // a tool did not answer within the time limit
};

class ToolCheck : public QObject {
    Q_OBJECT
  public:
    static constexpr int TIME_LIMIT_MS = 20000;

    explicit ToolCheck(QObject* parent = nullptr);
    ~ToolCheck() override;

    // Starts a check unless one runs; the result comes as checked().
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
