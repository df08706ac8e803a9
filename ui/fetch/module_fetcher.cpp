/*
 * Forwards fetch requests to a backend loaded on first need, and stands in for it when it cannot
 * be had. look_up() and install() go through backend(), which tries the load once; the setters,
 * installing() and cancel() use whatever is loaded already and so never cause a load. Settings are
 * kept here as well, so that those made before the load reach the backend when it comes. In the
 * fallback a failed install is held as a number in failing_ until its queued finished is told or
 * cancel() takes it back.
 */
#include "fetch/module_fetcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <utility>

namespace orbek::fetch {

// Nothing is loaded or looked for here; an empty folder is resolved later, in module_path().
ModuleFetcher::ModuleFetcher(QObject* parent, QString folder)
    : QObject(parent), folder_(std::move(folder)) {}

// The module's fetcher goes first: a Cancel's finished must not reach a half-gone object.
ModuleFetcher::~ModuleFetcher() {
    backend_.reset();
}

QString ModuleFetcher::module_file_name() {
#if defined(Q_OS_WIN)
    return QStringLiteral("orbek-fetch.dll");
#else
    return QStringLiteral("orbek-fetch.so");
#endif
}

FetcherBackend* ModuleFetcher::backend() {
    // One try per object: after a failure this returns null at once and load_error_ keeps the
    // first reason, even if the file appears later.
    if (tried_) return backend_.get();
    tried_ = true;
    // Beside the program (the build, Windows, a folder of its own), else in its modules folder
    // (the Debian packages: a shared object right under lib/<program>/ would have dpkg run
    // ldconfig for it).
    const QString path = module_path();
    // Tested apart from the load so that a missing file gets plain translated words instead of the
    // system loader's message.
    if (!QFileInfo::exists(path)) {
        load_error_ = QCoreApplication::translate("orbek::ToolFetcher", "it is not there");
        return nullptr;
    }
    // Never unloaded: the fetcher's code stays in use until the program ends.
    QLibrary library(path);
    // resolve() loads the library itself when needed, so null means either that the load failed or
    // that the name is not in it; errorString() tells which.
    const auto entry = reinterpret_cast<FetchModuleEntry>(library.resolve(FETCH_MODULE_ENTRY));
    if (!entry) {
        load_error_ = library.errorString();
        return nullptr;
    }
    // These functions hold this, so the backend that gets them must not outlive this object; the
    // destructor resets backend_ first for that reason.
    FetchEvents events;
    events.looked_up = [this](Tool t, const ReleaseInfo& i) { Q_EMIT lookedUp(t, i); };
    events.look_up_failed = [this](Tool t, const QString& w) { Q_EMIT lookUpFailed(t, w); };
    events.step_changed = [this](Tool t, FetchStep s, const QString& w) {
        Q_EMIT stepChanged(t, s, w);
    };
    events.progress = [this](Tool t, const FetchProgress& p) { Q_EMIT progress(t, p); };
    events.finished = [this](Tool t, const FetchResult& r) { Q_EMIT finished(t, r); };
    backend_.reset(entry(FETCH_MODULE_VERSION, &events));
    if (!backend_) {
        load_error_ = QCoreApplication::translate("orbek::ToolFetcher",
                                                  "it belongs to another version of the program");
        return nullptr;
    }
    // Hands over what the setters stored before there was a backend; without this it would run
    // with its own defaults.
    backend_->set_platform(platform_);
    backend_->set_channel(channel_);
    backend_->set_in_use_check(in_use_);
    return backend_.get();
}

QString ModuleFetcher::module_path() const {
    const QDir folder(folder_.isEmpty() ? QCoreApplication::applicationDirPath() : folder_);
    const QString beside = folder.absoluteFilePath(module_file_name());
    const QString in_modules =
        folder.absoluteFilePath(QStringLiteral("modules/") + module_file_name());
    // The file beside wins when both exist. When neither does, the path beside is returned, and
    // that is the one missing_words() names.
    return !QFileInfo::exists(beside) && QFileInfo::exists(in_modules) ? in_modules : beside;
}

// Call it only after backend() has returned null, since load_error_ is filled there.
QString ModuleFetcher::missing_words() const {
    return QCoreApplication::translate("orbek::ToolFetcher",
                                       "the program's part that downloads the tools, %1, cannot "
                                       "be used (%2)")
        .arg(QDir::toNativeSeparators(module_path()), load_error_);
}

void ModuleFetcher::set_platform(Platform platform) {
    platform_ = platform;
    if (backend_) backend_->set_platform(platform);
}

void ModuleFetcher::set_channel(Channel channel) {
    channel_ = channel;
    if (backend_) backend_->set_channel(channel);
}

// The check is kept as well as passed on, because a later first load needs it.
void ModuleFetcher::set_in_use_check(InUseCheck check) {
    in_use_ = std::move(check);
    if (backend_) backend_->set_in_use_check(in_use_);
}

// Without the module, the failure is told from the event loop, as the module's own failures
// are: nothing comes before the call has returned.
void ModuleFetcher::look_up(Tool tool) {
    if (FetcherBackend* b = backend()) return b->look_up(tool);
    const QString words =
        QCoreApplication::translate("orbek::ToolFetcher", "Could not look up the newest %1: %2. %3")
            .arg(tool_name(tool), missing_words(),
                 QCoreApplication::translate("orbek::ToolFetcher",
                                             "Install the program again to get the tools here."));
    QMetaObject::invokeMethod(
        this, [this, tool, words] { Q_EMIT lookUpFailed(tool, words); }, Qt::QueuedConnection);
}

// True means that a finished will follow, also when the module is missing; false means that an
// install is under way and nothing was begun.
bool ModuleFetcher::install(Tool tool, const QString& folder) {
    if (FetcherBackend* b = backend()) return b->install(tool, folder);
    if (failing_ != 0) return false;  // one install at a time, as with the module
    bool had_old = false;
    // One existing file among the tool's installed names is enough to count as an update, which
    // changes the words.
    for (const Member& m : tool_source(tool, platform_, channel_).members)
        for (const QString& name : m.installed_as)
            if (QFileInfo::exists(QDir(folder).filePath(name))) had_old = true;
    FetchResult result;
    result.outcome = FetchResult::Outcome::Failed;
    result.words =
        (had_old ? QCoreApplication::translate("orbek::ToolFetcher", "Could not update %1: %2.")
                 : QCoreApplication::translate("orbek::ToolFetcher", "Could not get %1: %2."))
            .arg(tool_name(tool), missing_words()) +
        (had_old
             ? QCoreApplication::translate(
                   "orbek::ToolFetcher", " What was installed before is unchanged and still works.")
             : QCoreApplication::translate("orbek::ToolFetcher", " Nothing was installed.")) +
        u' ' +
        QCoreApplication::translate("orbek::ToolFetcher",
                                    "Install the program again to get the tools here.");
    // A number and not a flag, because a canceled install leaves its queued call behind. Install
    // 1, cancel, install 2: the first call finds failing_ at 2, not 1, and returns; the second
    // finds 2 and tells its end.
    const quint64 id = ++next_id_;
    failing_ = id;
    failing_tool_ = tool;
    failing_had_old_ = had_old;
    QMetaObject::invokeMethod(
        this,
        [this, id, tool, result] {
            if (failing_ != id) return;  // canceled first
            // Cleared before the signal, so that a slot may start another install.
            failing_ = 0;
            Q_EMIT finished(tool, result);
        },
        Qt::QueuedConnection);
    return true;
}

bool ModuleFetcher::installing() const {
    return backend_ ? backend_->installing() : failing_ != 0;
}

// Without a backend, finished is emitted directly, before this returns; the queued call then finds
// failing_ changed and stays silent.
void ModuleFetcher::cancel() {
    if (backend_) return backend_->cancel();
    if (failing_ == 0) return;
    failing_ = 0;
    Q_EMIT finished(failing_tool_, canceled_result(failing_had_old_));
}

}  // namespace orbek::fetch
