#pragma once
// A window under test: its own tool folder with the fake tools, its own home folder, boxes and
// dialogs answered by the test, and a plan that tells the fake yt-dlp what to do.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app.h"
#include "dialogs.h"

namespace orbek::test {

struct HarnessOptions {
    bool with_yt_dlp = true;
    bool with_ffmpeg = true;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    QString base() const;      // the tool folder (BASE)
    QString home() const;      // the home folder; DEFAULT_OUT is home/Downloads
    QString out_dir() const;   // a fresh output folder, created
    QString plan_dir() const;  // where the fake yt-dlp reads its plan and records its calls

    // Shell text run by the fake yt-dlp for call n (from 1), or for every call without its own.
    void attempt(int n, const QString& shell);
    void default_attempt(const QString& shell);
    // The arguments the fake yt-dlp got on call n, and how many calls it had.
    QStringList call_args(int n) const;
    int calls() const;

    App& app();  // made on first use, with out_dir() as its output folder
    std::vector<dialogs::ShownBox>& boxes() { return dialogs::testing::shown(); }

    // Waits until no job of the window is active (bounded).
    bool wait_idle(int timeout_ms = 15000);

private:
    QTemporaryDir dir_;
    QByteArray old_home_;
    std::unique_ptr<App> app_;
};

// Every line of the window's log, as one text.
QString log_text(const App& app);

}  // namespace orbek::test
