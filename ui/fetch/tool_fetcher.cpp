#include "fetch/tool_fetcher.h"

#include <QCoreApplication>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QThread>
#include <atomic>
#include <vector>

#include "fetch/checksums.h"
#include "fetch/https_get.h"
#include "fetch/staging.h"
#include "fetch/unpacking.h"

/* TRANSLATOR orbek::ToolFetcher

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek::fetch {

namespace {

constexpr qint64 MAX_RELEASE_JSON = 8 * 1024 * 1024;
constexpr qint64 MAX_SUMS = 1024 * 1024;
constexpr qint64 MAX_DOWNLOAD = 1024LL * 1024 * 1024;  // when the release gives no size
constexpr qint64 PROGRESS_EVERY_MS = 200;
const QByteArray GITHUB_JSON = QByteArrayLiteral("application/vnd.github+json");

// "2025.06.30", or for a release always tagged "latest" the day it was built.
QString release_label(const ReleaseInfo& info) {
    if (info.tag != QStringLiteral("latest") || !info.published.isValid()) return info.tag;
    return QCoreApplication::translate("orbek::ToolFetcher", "(the build of %1)")
        .arg(info.published.toUTC().date().toString(Qt::ISODate));
}

QString with_label(Tool tool, const QString& label) {
    return label.isEmpty() ? tool_name(tool) : tool_name(tool) + u' ' + label;
}

}  // namespace

QString describe_step(Tool tool, FetchStep step, const QString& label) {
    switch (step) {
        case FetchStep::LookingUp:
            return QCoreApplication::translate("orbek::ToolFetcher", "Looking up the newest %1…")
                .arg(tool_name(tool));
        case FetchStep::Downloading:
            return QCoreApplication::translate("orbek::ToolFetcher", "Downloading %1…")
                .arg(with_label(tool, label));
        case FetchStep::Unpacking:
            return QCoreApplication::translate("orbek::ToolFetcher", "Unpacking %1…")
                .arg(tool_name(tool));
        case FetchStep::PuttingInPlace:
            return QCoreApplication::translate("orbek::ToolFetcher", "Putting %1 in place…")
                .arg(tool_name(tool));
    }
    return {};
}

// The install that runs: what it has found and made so far. Whatever it leaves when it ends
// (a download under way, the unpacking, temporaries) goes with it.
struct ToolFetcher::Job {
    struct Unpacking {
        std::atomic<bool> cancel{false};
        Unpacked result;
    };

    quint64 id = 0;
    Tool tool = Tool::YtDlp;
    const ToolSource* source = nullptr;
    QString folder;
    bool had_old = false;
    ReleaseInfo release;
    QByteArray expected;
    StagedFile download;
    std::unique_ptr<QFile> download_file;  // closed before the temporary goes
    HttpsGet* get = nullptr;
    QThread* unpacker = nullptr;
    std::shared_ptr<Unpacking> unpacking;
    std::vector<StagedName> staged;
    SpeedMeter meter;
    QElapsedTimer clock;
    qint64 last_progress_ms = -PROGRESS_EVERY_MS;
    QStringList replaced;

    ~Job() {
        if (get) {
            get->cancel();
            get->deleteLater();
        }
        if (unpacker) {
            unpacking->cancel = true;
            unpacker->wait();
            delete unpacker;
        }
    }
};

ToolFetcher::ToolFetcher(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {
    // The system's proxy settings (on Windows those of the Internet settings, elsewhere the
    // environment's), as for every other program on the machine.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

ToolFetcher::~ToolFetcher() {
    job_.reset();
}

const ToolSource& ToolFetcher::source(Tool tool) const {
    return tool_source(tool, platform_, channel_);
}

HttpsGet* ToolFetcher::get(const QUrl& url, QFile* into, qint64 max_bytes,
                           const QByteArray& accept) {
    HttpsGet::Limits limits;
    limits.answer_ms = limits_.answer_ms;
    limits.stall_ms = limits_.stall_ms;
    limits.max_bytes = max_bytes;
    return new HttpsGet(network_, url, into, limits, accept, this);
}

ToolFetcher::Advice ToolFetcher::advice_for(const HttpsGet::Result& result) {
    switch (result.failure) {
        case HttpsGet::Failure::Connection:
            return Advice::CheckConnection;
        case HttpsGet::Failure::Writing:
            return Advice::Folder;
        default:
            return Advice::TryLater;
    }
}

QString ToolFetcher::advice_words(Advice advice) {
    switch (advice) {
        case Advice::TryLater:
            return QCoreApplication::translate("orbek::ToolFetcher", "Try again later.");
        case Advice::CheckConnection:
            return QCoreApplication::translate("orbek::ToolFetcher",
                                               "Check the internet connection and try again.");
        case Advice::Folder:
            return QCoreApplication::translate(
                "orbek::ToolFetcher", "Make sure the folder can be written to and try again.");
        case Advice::WhenIdle:
            return QCoreApplication::translate("orbek::ToolFetcher",
                                               "Try again once that is over.");
        case Advice::Damaged:
            return QCoreApplication::translate(
                "orbek::ToolFetcher",
                "Try again later; if it happens again, the release itself may "
                "be damaged.");
    }
    return {};
}

void ToolFetcher::request(const QUrl& url, QFile* into, qint64 max_bytes,
                          void (ToolFetcher::*next)(), const QByteArray& accept) {
    HttpsGet* g = get(url, into, max_bytes, accept);
    job_->get = g;
    connect(g, &HttpsGet::finished, this, [this, g, next] {
        if (job_ && job_->get == g) (this->*next)();
    });
    g->start();
}

HttpsGet::Result ToolFetcher::take_result() {
    HttpsGet::Result result = job_->get->result();
    job_->get->deleteLater();
    job_->get = nullptr;
    return result;
}

void ToolFetcher::look_up(Tool tool) {
    const ToolSource& row = source(tool);
    HttpsGet* lookup = get(release_url(row), nullptr, MAX_RELEASE_JSON, GITHUB_JSON);
    connect(lookup, &HttpsGet::finished, this, [this, lookup, tool, &row] {
        lookup->deleteLater();
        const HttpsGet::Result& r = lookup->result();
        QString error = r.error;
        if (r.ok) {
            if (std::optional<ReleaseInfo> info = read_release(r.body, row, &error)) {
                Q_EMIT lookedUp(tool, *info);
                return;
            }
        }
        Q_EMIT lookUpFailed(tool,
                            QCoreApplication::translate("orbek::ToolFetcher",
                                                        "Could not look up the newest %1: %2. %3")
                                .arg(tool_name(tool), error, advice_words(advice_for(r))));
    });
    lookup->start();
}

bool ToolFetcher::install(Tool tool, const QString& folder) {
    if (job_) return false;
    job_ = std::make_unique<Job>();
    job_->id = ++next_id_;
    job_->tool = tool;
    job_->source = &source(tool);
    job_->folder = QDir::cleanPath(QDir(folder).absolutePath());
    for (const Member& m : job_->source->members)
        for (const QString& name : m.installed_as)
            if (QFileInfo::exists(QDir(job_->folder).filePath(name))) job_->had_old = true;
    // Begun from the event loop: finished never comes before install() has returned.
    const quint64 id = job_->id;
    QMetaObject::invokeMethod(
        this, [this, id] { begin(id); }, Qt::QueuedConnection);
    return true;
}

void ToolFetcher::begin(quint64 id) {
    if (!job_ || job_->id != id) return;  // canceled before it began
    if (const QString busy = in_use_ ? in_use_(job_->tool) : QString(); !busy.isEmpty()) {
        fail(QCoreApplication::translate("orbek::ToolFetcher", "it cannot be replaced now: %1")
                 .arg(busy),
             Advice::WhenIdle);
        return;
    }
    if (!QDir().mkpath(job_->folder)) {
        fail(QCoreApplication::translate("orbek::ToolFetcher",
                                         "the tools folder %1 could not be made")
                 .arg(QDir::toNativeSeparators(job_->folder)),
             Advice::Folder);
        return;
    }
    QString error;
    job_->download = StagedFile::create(job_->folder, &error);
    if (!job_->download.valid()) {
        fail(QCoreApplication::translate("orbek::ToolFetcher",
                                         "the tools folder %1 cannot be written to (%2)")
                 .arg(QDir::toNativeSeparators(job_->folder), error),
             Advice::Folder);
        return;
    }
    set_step(FetchStep::LookingUp);
    request(release_url(*job_->source), nullptr, MAX_RELEASE_JSON, &ToolFetcher::on_release,
            GITHUB_JSON);
}

void ToolFetcher::on_release() {
    const HttpsGet::Result r = take_result();
    QString error = r.error;
    std::optional<ReleaseInfo> info;
    if (r.ok) info = read_release(r.body, *job_->source, &error);
    if (!info) {
        fail(QCoreApplication::translate("orbek::ToolFetcher",
                                         "the newest release could not be looked up: %1")
                 .arg(error),
             advice_for(r));
        return;
    }
    job_->release = *info;
    if (info->sums_url.isEmpty()) {
        fail(QCoreApplication::translate(
                 "orbek::ToolFetcher",
                 "its release publishes no checksum file %1, so a download could not "
                 "be checked")
                 .arg(job_->source->sums),
             Advice::TryLater);
        return;
    }
    request(info->sums_url, nullptr, MAX_SUMS, &ToolFetcher::on_sums);
}

void ToolFetcher::on_sums() {
    const HttpsGet::Result r = take_result();
    const ToolSource& row = *job_->source;
    if (!r.ok) {
        fail(QCoreApplication::translate("orbek::ToolFetcher",
                                         "its checksum file %1 could not be downloaded: %2")
                 .arg(row.sums, r.error),
             advice_for(r));
        return;
    }
    const std::optional<QByteArray> sum = sha256_for(r.body, row.sums_format, row.asset);
    if (!sum) {
        fail(QCoreApplication::translate(
                 "orbek::ToolFetcher",
                 "its checksum file %1 gives no SHA-256 for %2, so the download could "
                 "not be checked")
                 .arg(row.sums, row.asset),
             Advice::TryLater);
        return;
    }
    job_->expected = *sum;
    job_->download_file = std::make_unique<QFile>(job_->download.path());
    if (!job_->download_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(QCoreApplication::translate("orbek::ToolFetcher",
                                         "the tools folder %1 cannot be written to (%2)")
                 .arg(QDir::toNativeSeparators(job_->folder), job_->download_file->errorString()),
             Advice::Folder);
        return;
    }
    set_step(FetchStep::Downloading);
    const qint64 size = job_->release.size;
    request(job_->release.asset_url, job_->download_file.get(), size >= 0 ? size : MAX_DOWNLOAD,
            &ToolFetcher::on_download);
    HttpsGet* g = job_->get;
    connect(g, &HttpsGet::progress, this, [this, g](qint64 received, qint64 total) {
        if (!job_ || job_->get != g) return;
        if (!job_->clock.isValid()) job_->clock.start();
        const qint64 now = job_->clock.elapsed();
        job_->meter.add(now, received);
        if (total < 0) total = job_->release.size;
        if (now - job_->last_progress_ms < PROGRESS_EVERY_MS && received != total) return;
        job_->last_progress_ms = now;
        Q_EMIT progress(job_->tool, job_->meter.progress(total));
    });
}

void ToolFetcher::on_download() {
    const HttpsGet::Result r = take_result();
    job_->download_file->close();
    if (!r.ok) {
        fail(QCoreApplication::translate("orbek::ToolFetcher", "the download failed: %1")
                 .arg(r.error),
             advice_for(r));
        return;
    }
    const qint64 size = job_->release.size;
    if (size >= 0 && r.bytes != size) {
        fail(QCoreApplication::translate("orbek::ToolFetcher",
                                         "the download ended after %1 of %2 bytes")
                 .arg(r.bytes)
                 .arg(size),
             Advice::CheckConnection);
        return;
    }
    if (r.sha256 != job_->expected) {
        fail(QCoreApplication::translate(
                 "orbek::ToolFetcher",
                 "the downloaded file does not match the SHA-256 checksum its release "
                 "publishes, so it was deleted"),
             Advice::Damaged);
        return;
    }
    const ToolSource& row = *job_->source;
    if (row.packing == Packing::Plain) {
        const QStringList names = row.members.value(0).installed_as;
        QString error;
        for (qsizetype n = 1; n < names.size(); ++n) {
            StagedFile twin = job_->download.twin(&error);
            if (!twin.valid()) {
                fail(QCoreApplication::translate("orbek::ToolFetcher",
                                                 "the tools folder %1 cannot be written to (%2)")
                         .arg(QDir::toNativeSeparators(job_->folder), error),
                     Advice::Folder);
                return;
            }
            job_->staged.push_back({names[n], std::move(twin)});
        }
        job_->staged.push_back({names.value(0), std::move(job_->download)});
        put_in_place();
        return;
    }
    set_step(FetchStep::Unpacking);
    auto unpacking = std::make_shared<Job::Unpacking>();
    job_->unpacking = unpacking;
    job_->unpacker = QThread::create(
        [unpacking, archive = job_->download.path(), members = row.members, folder = job_->folder] {
            unpacking->result =
                unpack_members(archive, members, folder, UnpackLimits{}, unpacking->cancel);
        });
    const quint64 id = job_->id;
    connect(job_->unpacker, &QThread::finished, this, [this, id] {
        if (job_ && job_->id == id) on_unpacked();
    });
    job_->unpacker->start();
}

void ToolFetcher::on_unpacked() {
    job_->unpacker->wait();
    delete job_->unpacker;
    job_->unpacker = nullptr;
    job_->download.discard();  // the archive itself is not kept
    Unpacked result = std::move(job_->unpacking->result);
    if (!result.error.isEmpty()) {
        fail(QCoreApplication::translate("orbek::ToolFetcher",
                                         "nothing was taken from the downloaded archive: %1")
                 .arg(result.error),
             Advice::Damaged);
        return;
    }
    job_->staged = std::move(result.files);
    put_in_place();
}

void ToolFetcher::put_in_place() {
    // The last moment to stay out of a tool's way: after this, files are replaced.
    if (const QString busy = in_use_ ? in_use_(job_->tool) : QString(); !busy.isEmpty()) {
        fail(QCoreApplication::translate("orbek::ToolFetcher", "it cannot be replaced now: %1")
                 .arg(busy),
             Advice::WhenIdle);
        return;
    }
    set_step(FetchStep::PuttingInPlace);
    QStringList files;
    for (StagedName& staged : job_->staged) {
        const QString target = QDir(job_->folder).filePath(staged.name);
        QString error;
        staged.file.make_executable();
        if (!staged.file.put_in_place(target, &error)) {
            fail(QCoreApplication::translate("orbek::ToolFetcher",
                                             "%1 could not be put in place (%2)")
                     .arg(QDir::toNativeSeparators(target), error),
                 Advice::Folder);
            return;
        }
        job_->replaced << staged.name;
        files << target;
    }
    FetchResult result;
    result.outcome = FetchResult::Outcome::Installed;
    result.tag = job_->release.tag;
    result.files = files;
    result.words = QCoreApplication::translate("orbek::ToolFetcher", "Installed %1 in %2.")
                       .arg(with_label(job_->tool, release_label(job_->release)),
                            QDir::toNativeSeparators(job_->folder));
    end(std::move(result));
}

void ToolFetcher::set_step(FetchStep step) {
    const QString label = step == FetchStep::Downloading ? release_label(job_->release) : QString();
    Q_EMIT stepChanged(job_->tool, step, describe_step(job_->tool, step, label));
}

void ToolFetcher::fail(const QString& what, Advice advice) {
    QString words =
        (job_->had_old
             ? QCoreApplication::translate("orbek::ToolFetcher", "Could not update %1: %2.")
             : QCoreApplication::translate("orbek::ToolFetcher", "Could not get %1: %2."))
            .arg(tool_name(job_->tool), what);
    if (!job_->replaced.isEmpty())
        words +=
            QCoreApplication::translate("orbek::ToolFetcher",
                                        " Already replaced: %1; the other files are as they were.")
                .arg(job_->replaced.join(QStringLiteral(", ")));
    else if (job_->had_old)
        words += QCoreApplication::translate(
            "orbek::ToolFetcher", " What was installed before is unchanged and still works.");
    else
        words += QCoreApplication::translate("orbek::ToolFetcher", " Nothing was installed.");
    words += u' ' + advice_words(advice);
    FetchResult result;
    result.outcome = FetchResult::Outcome::Failed;
    result.words = words;
    end(std::move(result));
}

void ToolFetcher::cancel() {
    if (!job_) return;
    const Tool tool = job_->tool;
    const bool had_old = job_->had_old;
    job_.reset();  // stops the download or the unpacking, and removes the temporaries
    Q_EMIT finished(tool, canceled_result(had_old));
}

void ToolFetcher::end(FetchResult result) {
    const Tool tool = job_->tool;
    job_.reset();  // removes whatever temporary is left
    Q_EMIT finished(tool, result);
}

}  // namespace orbek::fetch
