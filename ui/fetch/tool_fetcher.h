#pragma once
// Getting a tool: its newest release looked up, its file downloaded into the tools folder under
// a temporary name, checked against the release's SHA-256, unpacked when it is an archive, and
// only then put in place over the old one. Anything that goes wrong, and Cancel, leaves the old
// tool as it was and no temporary behind, and says what happened in words. No widgets: a dialog
// drives it through these functions and signals.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "fetch/fetch_progress.h"
#include "fetch/fetcher_api.h"
#include "fetch/https_get.h"
#include "fetch/release_info.h"
#include "fetch/tool_sources.h"

class QFile;
class QNetworkAccessManager;

namespace orbek::fetch {

// "Downloading yt-dlp 2025.06.30…" and the like, for the step a tool's install is at; label
// names the release being downloaded.
QString describe_step(Tool tool, FetchStep step, const QString& label);

class ToolFetcher : public QObject {
    Q_OBJECT
  public:
    // Why a tool cannot be replaced now ("a job is running"), or empty when it can. Asked before
    // anything is downloaded and again just before the old files are replaced.
    using InUseCheck = std::function<QString(Tool)>;

    struct TimeLimits {
        int answer_ms = 30000;  // from a request to its answer
        int stall_ms = 30000;   // between two pieces of a download
    };

    explicit ToolFetcher(QObject* parent = nullptr);
    ~ToolFetcher() override;

    // The system whose files are fetched (this one unless set otherwise).
    void set_platform(Platform platform) { platform_ = platform; }
    // yt-dlp's release channel: stable unless set.
    void set_channel(Channel channel) { channel_ = channel; }
    void set_in_use_check(InUseCheck check) { in_use_ = std::move(check); }
    void set_time_limits(const TimeLimits& limits) { limits_ = limits; }

    // Asks for the newest release of tool: lookedUp or lookUpFailed follows. Any number may run
    // at once, beside an install.
    void look_up(Tool tool);
    // Installs tool into folder (made when missing); finished follows. One install at a time:
    // false, and nothing starts, while one runs.
    bool install(Tool tool, const QString& folder);
    bool installing() const { return job_ != nullptr; }
    // Ends the running install at once; finished (Canceled) comes before this returns.
    void cancel();

  Q_SIGNALS:
    void lookedUp(orbek::fetch::Tool tool, const orbek::fetch::ReleaseInfo& info);
    void lookUpFailed(orbek::fetch::Tool tool, const QString& words);
    void stepChanged(orbek::fetch::Tool tool, orbek::fetch::FetchStep step, const QString& words);
    // The download's progress, at most a few times a second and once at its end.
    void progress(orbek::fetch::Tool tool, const orbek::fetch::FetchProgress& progress);
    void finished(orbek::fetch::Tool tool, const orbek::fetch::FetchResult& result);

  private:
    struct Job;
    enum class Advice { TryLater, CheckConnection, Folder, WhenIdle, Damaged };

    static Advice advice_for(const HttpsGet::Result& result);
    static QString advice_words(Advice advice);
    const ToolSource& source(Tool tool) const;
    HttpsGet* get(const QUrl& url, QFile* into, qint64 max_bytes, const QByteArray& accept = {});
    // Sends the running install's request; next follows its end.
    void request(const QUrl& url, QFile* into, qint64 max_bytes, void (ToolFetcher::*next)(),
                 const QByteArray& accept = {});
    HttpsGet::Result take_result();
    void begin(quint64 id);
    void on_release();
    void on_sums();
    void on_download();
    void on_unpacked();
    void put_in_place();
    void set_step(FetchStep step);
    void fail(const QString& what, Advice advice);
    void end(FetchResult result);

    QNetworkAccessManager* network_;
    Platform platform_ = current_platform();
    Channel channel_ = Channel::Stable;
    InUseCheck in_use_;
    TimeLimits limits_;
    std::unique_ptr<Job> job_;
    quint64 next_id_ = 0;
};

}  // namespace orbek::fetch
