#pragma once
// What the fetch module (orbek-fetch: Qt Network, TLS, the archives) offers the window. The
// program loads it the first time the tools are looked up or got, so that none of it is in
// memory for a user who never asks (fetch/module_fetcher.h); ToolFetcher's signals cross as
// calls back, since a class with signals cannot be shared between the two.
#include <QString>
#include <QStringList>
#include <functional>

#include "fetch/fetch_progress.h"
#include "fetch/release_info.h"
#include "fetch/tool_sources.h"

namespace orbek::fetch {

enum class FetchStep { LookingUp, Downloading, Unpacking, PuttingInPlace };

struct FetchResult {
    enum class Outcome { Installed, Failed, Canceled };
    Outcome outcome = Outcome::Failed;
    // For the user: what happened, whether the tool there before still works, what to do.
    QString words;
    QString tag;        // Installed: the release put in place
    QStringList files;  // Installed: the files put in place, full paths
};

// A canceled install's result, its words saying whether the tool there before is untouched.
FetchResult canceled_result(bool had_old);

struct FetchEvents {
    std::function<void(Tool, const ReleaseInfo&)> looked_up;
    std::function<void(Tool, const QString&)> look_up_failed;
    std::function<void(Tool, FetchStep, const QString&)> step_changed;
    std::function<void(Tool, const FetchProgress&)> progress;
    std::function<void(Tool, const FetchResult&)> finished;
};

// ToolFetcher's functions (fetch/tool_fetcher.h), each as it does there.
class FetcherBackend {
  public:
    virtual ~FetcherBackend() = default;
    virtual void set_platform(Platform platform) = 0;
    virtual void set_channel(Channel channel) = 0;
    virtual void set_in_use_check(std::function<QString(Tool)> check) = 0;
    virtual void look_up(Tool tool) = 0;
    virtual bool install(Tool tool, const QString& folder) = 0;
    virtual bool installing() const = 0;
    virtual void cancel() = 0;
};

// The module's one exported function: a fetcher that reports to events, or null when the
// program's version of this interface is not the module's.
inline constexpr int FETCH_MODULE_VERSION = 1;
inline constexpr char FETCH_MODULE_ENTRY[] = "orbek_fetch_backend";
using FetchModuleEntry = FetcherBackend* (*)(int version, const FetchEvents* events);

}  // namespace orbek::fetch
