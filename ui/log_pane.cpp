/*
 * Keeps every line in lines_ and, while the pane is shown, queues those not yet inserted in
 * waiting_ as well. append_lines fills both and asks the frame gate for a turn; insert_waiting
 * moves the batch into the text edit and scrolls to the end. Hiding drops the queue, and showing
 * rebuilds the edit from lines_.
 */
#include "log_pane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "palettes.h"
#include "widgets.h"

namespace orbek {

LogPane::LogPane(QWidget* parent)
    : QWidget(parent),
      view_(new QPlainTextEdit),
      frames_(new FrameGate([this] { insert_waiting(); }, this)) {
    setObjectName(QStringLiteral("log_frame"));
    auto* pane = new QVBoxLayout(this);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    view_->setObjectName(QStringLiteral("log"));
    view_->setReadOnly(true);
    // A read-only log takes no drop; a link dropped on it goes to the window.
    view_->setAcceptDrops(false);
    view_->viewport()->setAcceptDrops(false);
    // Text inserted through a cursor is recorded for undo even in a read-only edit, so the history
    // would grow with the log.
    view_->setUndoRedoEnabled(false);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->setMinimumHeight(view_->fontMetrics().lineSpacing() * 6);
    auto* label_row = new QHBoxLayout;
    label_row->setContentsMargins(10, 0, 10, 0);
    label_row->addWidget(caption(QStringLiteral("Log:"), view_), 0, Qt::AlignLeft);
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
    // A flood of lines costs one insertion and one repaint a frame.
    waiting_.append(lines);
    frames_->request();
}

void LogPane::insert_waiting() {
    if (waiting_.isEmpty()) return;
    QString text = waiting_.join(u'\n');
    // Each batch ends its last line, so the next starts on a fresh one: "a" and "b" go in as
    // "a\nb\n".
    text += u'\n';
    waiting_.clear();
    // A separate cursor leaves the user's selection alone; inserting through the view's own would
    // replace the selected text.
    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    scroll_to_end();
}

void LogPane::toggle() {
    shown_ = !shown_;
    // Waiting lines are in lines_ too, so any left queued would appear a second time after the
    // refill below.
    waiting_.clear();
    frames_->drop();
    if (shown_) {
        QString text = lines_.join(u'\n');
        // An empty buffer gets no line feed, or the log would open with a blank line above its
        // first entry.
        if (!lines_.isEmpty()) text += u'\n';
        view_->setPlainText(text);
        show();
        scroll_to_end();
    } else {
        hide();
    }
    Q_EMIT shownChanged(shown_);
}

void LogPane::set_colours(const Palette& pal) {
    // The insertion cursor is drawn in the text colour.
    set_roles(view_, {QPalette::Base}, pal.entrybg);
    set_roles(view_, {QPalette::Text}, pal.fg);
}

void LogPane::scroll_to_end() {
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

}  // namespace orbek
