#pragma once
// The download's progress on the program's taskbar button or dock entry: shown from the start
// of a download to its end, following the bar. A flood of progress lines does not become a flood
// of updates: a value goes out only when its whole percent differs from the last one sent, and
// then at most once per interval (the newest value when the interval ends).
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

namespace orbek {

class JobController;

class TaskbarProgress;

class LauncherProgress : public QObject {
    Q_OBJECT
  public:
    static constexpr int DEFAULT_INTERVAL_MS = 250;

    explicit LauncherProgress(std::unique_ptr<TaskbarProgress> taskbar,
                              int interval_ms = DEFAULT_INTERVAL_MS, QObject* parent = nullptr);
    ~LauncherProgress() override;

    // Shows the controller's downloads from now on: start, set_percent and finish.
    void follow(const JobController& jobs);

    // A download starts: the progress shows, at 0.
    void start();
    // The bar's value, 0..100; nothing unless a download runs.
    void set_percent(double percent);
    // The download ends, however: the progress goes.
    void finish();

  private:
    void send(int percent);

    std::unique_ptr<TaskbarProgress> taskbar_;
    int interval_ms_;
    bool running_ = false;
    int sent_ = -1;     // the whole percent last sent
    int pending_ = -1;  // a whole percent waiting for the interval's end
    QElapsedTimer since_sent_;
    QTimer later_;
};

}  // namespace orbek
