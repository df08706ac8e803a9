#include "desktop/notifier.h"

#include <QCoreApplication>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "common/fs_paths.h"
#include "desktop/desktop.h"
#include "result_lookup.h"

/* TRANSLATOR orbek::Notifier

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

std::optional<std::string> utf8(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return text->toStdString();
}

// The name of the file a download made, as its card shows it; else the folder it went to.
QString finished_text(const JobController::DownloadEnd& end) {
    const ResolvedFile resolved = resolve_final_file(
        utf8(end.final_output_path), end.out_dir.toStdString(), utf8(end.candidate_path));
    if (!resolved.failed() && resolved.path && !resolved.path->empty())
        return QFileInfo(qstr(*resolved.path)).fileName();
    return QCoreApplication::translate("orbek::Notifier", "Saved in %1")
        .arg(QDir::toNativeSeparators(end.out_dir));
}

}  // namespace

Notifier::Notifier(QWidget* window, const Setting<bool>& enabled,
                   std::unique_ptr<DesktopNotices> notices)
    : QObject(window), window_(window), enabled_(enabled), notices_(notices.release()) {
    notices_->setParent(this);
    connect(notices_, &DesktopNotices::clicked, this, &Notifier::bring_window_to_front);
}

Notifier::~Notifier() = default;

void Notifier::download_ended(const JobController::DownloadEnd& end, const QString& hint) {
    if (end.outcome == JobController::Outcome::Canceled || !enabled_.get()) return;
    // The user is looking at the program when any of its windows (the main window, Preferences,
    // a box) is the active one.
    if (QApplication::activeWindow()) return;
    if (end.outcome == JobController::Outcome::Succeeded)
        notices_->show(tr("Download finished"), finished_text(end));
    else
        notices_->show(tr("Download failed"), hint.isEmpty() ? tr("All attempts failed.") : hint);
}

void Notifier::bring_window_to_front() {
    if (!window_) return;
    window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace orbek
