#pragma once
// The log: every line of the run in a buffer, and the pane that shows it while the user wants it.
#include <QStringList>
#include <QWidget>

#include "common/frame_gate.h"

namespace orbek {

class JobController;

struct Palette;
class LineView;

class LogPane : public QWidget {
    Q_OBJECT
  public:
    explicit LogPane(QWidget* parent = nullptr);

    // Every line of the controller's jobs from now on.
    void follow(const JobController& jobs);

    // Appends to the buffer, and to the pane when it is shown (at most once a frame), scrolled
    // to the end.
    void append_lines(const QStringList& lines);
    void append(const QString& line) { append_lines({line}); }
    const QStringList& lines() const { return lines_; }
    QString text() const { return lines_.join(u'\n'); }

    bool shown() const { return shown_; }
    // Shows the pane filled from the buffer, or hides it.
    void toggle();

    void set_colours(const Palette& pal);

    // A stream of lines reaches the pane at most this often: text scrolling by faster than
    // that cannot be read, and each showing lays out and paints a whole page of the log.
    static constexpr int FRAME_MS = 50;

    // How often the pane follows a stream of lines; tests put in a clock of their own.
    FrameGate& frames() { return *frames_; }

  Q_SIGNALS:
    void shownChanged(bool shown);

  private:
    void insert_waiting();

    QStringList lines_;
    bool shown_ = false;
    LineView* view_;  // shows the first lines of the buffer; those after them are waiting
    FrameGate* frames_;
};

}  // namespace orbek
