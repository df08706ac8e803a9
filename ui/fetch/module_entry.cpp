// The fetch module's entry: a ToolFetcher whose signals are handed on as the program's calls
// back (fetch/fetcher_api.h). Built only into the module (orbek-fetch), never into a program.
#include <QtGlobal>
#include <memory>

#include "fetch/fetcher_api.h"
#include "fetch/tool_fetcher.h"

namespace orbek::fetch {
namespace {

// Lives on the far side of the module boundary. Calls come in through the FetcherBackend overrides
// and go straight to fetcher_; what happens there goes back through the functions in events_.
class Backend final : public FetcherBackend {
  public:
    // The lambdas use this, and the connections end with their sender fetcher_, a member of this
    // object. Each function is tested before its call because an empty std::function throws when
    // called, so a program may leave out those it does not want.
    explicit Backend(FetchEvents events) : events_(std::move(events)) {
        QObject::connect(&fetcher_, &ToolFetcher::lookedUp, [this](Tool t, const ReleaseInfo& i) {
            if (events_.looked_up) events_.looked_up(t, i);
        });
        QObject::connect(&fetcher_, &ToolFetcher::lookUpFailed, [this](Tool t, const QString& w) {
            if (events_.look_up_failed) events_.look_up_failed(t, w);
        });
        QObject::connect(&fetcher_, &ToolFetcher::stepChanged,
                         [this](Tool t, FetchStep s, const QString& w) {
                             if (events_.step_changed) events_.step_changed(t, s, w);
                         });
        QObject::connect(&fetcher_, &ToolFetcher::progress, [this](Tool t, const FetchProgress& p) {
            if (events_.progress) events_.progress(t, p);
        });
        QObject::connect(&fetcher_, &ToolFetcher::finished, [this](Tool t, const FetchResult& r) {
            if (events_.finished) events_.finished(t, r);
        });
    }

    void set_platform(Platform platform) override { fetcher_.set_platform(platform); }
    void set_channel(Channel channel) override { fetcher_.set_channel(channel); }
    void set_in_use_check(std::function<QString(Tool)> check) override {
        fetcher_.set_in_use_check(std::move(check));
    }
    void look_up(Tool tool) override { fetcher_.look_up(tool); }
    bool install(Tool tool, const QString& folder) override {
        return fetcher_.install(tool, folder);
    }
    bool installing() const override { return fetcher_.installing(); }
    void cancel() override { fetcher_.cancel(); }

  private:
    FetchEvents events_;
    ToolFetcher fetcher_;  // last: its end (a Cancel's finished) still reaches events_
};

}  // namespace
}  // namespace orbek::fetch

// C linkage keeps the exported name plain, so that the loader can find it by its string.
extern "C" Q_DECL_EXPORT orbek::fetch::FetcherBackend* orbek_fetch_backend(
    int version, const orbek::fetch::FetchEvents* events) {
    // The version is compared before events is read, since another version could lay the struct
    // out differently. ModuleFetcher::backend() takes the null as a mismatch.
    if (version != orbek::fetch::FETCH_MODULE_VERSION || !events) return nullptr;
    // The events are copied, so the caller's struct may be a local one. The caller owns the new
    // object.
    return new orbek::fetch::Backend(*events);
}
