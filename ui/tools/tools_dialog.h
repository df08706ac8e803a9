#pragma once
// The tools window: yt-dlp, ffmpeg (with ffprobe) and deno, each with where it was found, its
// version, its newest release and the size to download (looked up when the window opens), and
// a Get or Update button; Get all; Cancel at any time, which leaves the old tool as it was. Tools
// go into the user's tools folder. What happened is said in the tool's row. Not modal; closing
// it cancels what runs.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "fetch/module_fetcher.h"
#include "fetch/release_info.h"
#include "fetch/tool_sources.h"
#include "tools/system_ffmpeg.h"

class QLabel;
class QLayout;
class QPushButton;

namespace orbek {

class JobController;
class Settings;
class ToolCheck;
class ToolRow;

class ToolsDialog : public QDialog {
    Q_OBJECT
  public:
    ToolsDialog(Settings& settings, const JobController& jobs, ToolCheck& tools,
                QWidget* parent = nullptr);
    ~ToolsDialog() override;

    // Gets or updates tool as its row's button does (after whatever runs or waits).
    void install(fetch::Tool tool);
    // Gets every tool that is missing and updates those in the tools folder that have a newer
    // release; a tool beside the program is left alone (it is used first).
    void get_all();
    // Ends what runs and drops what waits; the tools stay as they were.
    void cancel();
    bool busy() const { return running_.has_value() || !queue_.empty(); }

    // The folders looked in for the system's ffmpeg: PATH's unless set.
    void set_system_folders(const QStringList& folders);
    fetch::ModuleFetcher& fetcher() { return fetcher_; }

  Q_SIGNALS:
    // Tools were put in place; the tool check that follows is started by the window itself.
    void toolsChanged();

  public Q_SLOTS:
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Row;
    Row& row(fetch::Tool tool);
    QLayout* build_rows();
    QWidget* build_channel_choice();
    QLayout* build_buttons();
    void follow_fetcher();
    void looked_up(fetch::Tool tool, const std::optional<fetch::ReleaseInfo>& release,
                   const QString& failure);
    void show_rows();
    void show_row(fetch::Tool tool);
    void look_up(fetch::Tool tool);
    void start_next();
    void use_system_ffmpeg();
    void finished(fetch::Tool tool, const fetch::FetchResult& result);
    void ended_one(bool changed);
    void show_buttons();
    // A tool beside the program, which is used before the tools folder's (not in portable use,
    // where the two folders are one).
    static bool shadowed(fetch::Tool tool);
    static fetch::Channel fetch_channel(const Settings& settings);
    bool offers_system_ffmpeg() const;

    Settings& settings_;
    const JobController& jobs_;
    ToolCheck& tools_;
    fetch::ModuleFetcher fetcher_;
    std::array<std::unique_ptr<Row>, 3> rows_;
    QLabel* where_;
    QPushButton* get_all_;
    QPushButton* cancel_;
    QStringList system_folders_;
    SystemFfmpeg system_ffmpeg_;
    std::deque<fetch::Tool> queue_;
    std::optional<fetch::Tool> running_;
    bool waiting_for_check_ = false;
    bool changed_ = false;
};

}  // namespace orbek
