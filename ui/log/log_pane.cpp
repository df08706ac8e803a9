#include "log/log_pane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/widgets.h"
#include "jobs/job_controller.h"
#include "log/line_view.h"
#include "look/palettes.h"

/* TRANSLATOR orbek::LogPane

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

void LogPane::follow(const JobController& jobs) {
    connect(&jobs, &JobController::linesAdded, this, &LogPane::append_lines);
}

LogPane::LogPane(QWidget* parent)
    : QWidget(parent),
      view_(new LineView(lines_)),
      frames_(new FrameGate([this] { insert_waiting(); }, this, FRAME_MS)) {
    setObjectName(QStringLiteral("log_frame"));
    auto* pane = new QVBoxLayout(this);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    view_->setObjectName(QStringLiteral("log"));
    // The log takes no drop; a link dropped on it goes to the window.
    view_->setAcceptDrops(false);
    view_->viewport()->setAcceptDrops(false);
    view_->setMinimumHeight(view_->fontMetrics().lineSpacing() * 6);
    auto* label_row = new QHBoxLayout;
    label_row->setContentsMargins(10, 0, 10, 0);
    label_row->addWidget(caption([] { return tr("Log:"); }, view_), 0, Qt::AlignLeft);
    pane->addLayout(label_row);
    auto* text_row = new QHBoxLayout;
    text_row->setContentsMargins(10, 0, 10, 10);
    text_row->addWidget(view_);
    pane->addLayout(text_row);
    hide();
}

void LogPane::append_lines(const QStringList& lines) {
    if (lines.isEmpty()) return;
    lines_.append(lines);
    if (!shown_) return;
    // A flood of lines costs the pane one look at the end and one repaint a frame.
    frames_->request();
}

void LogPane::insert_waiting() {
    // The view takes a total, not the new lines: with 5 shown and 8 buffered it is told 8.
    if (view_->count() != lines_.size()) view_->show_lines(lines_.size());
}

void LogPane::toggle() {
    shown_ = !shown_;
    // A pending request is moot either way: reset takes the whole buffer, and a hidden pane needs
    // no update.
    frames_->drop();
    if (shown_) {
        view_->reset(lines_.size());
        show();
    } else {
        hide();
    }
    Q_EMIT shownChanged(shown_);
}

void LogPane::set_colours(const Palette& pal) {
    set_roles(view_, {QPalette::Base}, pal.entrybg);
    set_roles(view_, {QPalette::Text}, pal.fg);
}

}  // namespace orbek
