#pragma once
// The tools' fetcher as the window uses it: ToolFetcher's functions and signals, with the fetch
// module (Qt Network, TLS, the archives; fetch/fetcher_api.h) loaded from the program's folder
// (or its modules folder) the first time one of them is asked for, so that a user who never gets a
// tool never has it in memory. When the module is missing or cannot be loaded, each look-up and
// install fails in words that say so, as any other failure of theirs would.
#include <QObject>
#include <QString>
#include <memory>

#include "fetch/fetcher_api.h"

namespace orbek::fetch {

class ModuleFetcher : public QObject {
    Q_OBJECT
  public:
    using InUseCheck = std::function<QString(Tool)>;

    // folder: where the module is looked for; the program's own folder when empty.
    explicit ModuleFetcher(QObject* parent = nullptr, QString folder = {});
    ~ModuleFetcher() override;

    // The module's file name on this system: "orbek-fetch.so", "orbek-fetch.dll".
    static QString module_file_name();

    void set_platform(Platform platform);
    void set_channel(Channel channel);
    void set_in_use_check(InUseCheck check);
    void look_up(Tool tool);
    bool install(Tool tool, const QString& folder);
    bool installing() const;
    void cancel();

  Q_SIGNALS:
    void lookedUp(orbek::fetch::Tool tool, const orbek::fetch::ReleaseInfo& info);
    void lookUpFailed(orbek::fetch::Tool tool, const QString& words);
    void stepChanged(orbek::fetch::Tool tool, orbek::fetch::FetchStep step, const QString& words);
    void progress(orbek::fetch::Tool tool, const orbek::fetch::FetchProgress& progress);
    void finished(orbek::fetch::Tool tool, const orbek::fetch::FetchResult& result);

  private:
    // The module's fetcher, loaded and set up on the first call; null, with load_error_ saying
    // why, when the module cannot be had.
    FetcherBackend* backend();
    QString module_path() const;
    QString missing_words() const;

    QString folder_;
    std::unique_ptr<FetcherBackend> backend_;
    bool tried_ = false;
    QString load_error_;
    Platform platform_ = current_platform();
    Channel channel_ = Channel::Stable;
    InUseCheck in_use_;
    // An install that failed for want of the module, its end not yet told: its number, or 0.
    quint64 failing_ = 0;
    quint64 next_id_ = 0;
    Tool failing_tool_ = Tool::YtDlp;
    bool failing_had_old_ = false;
};

}  // namespace orbek::fetch
