#pragma once
// The row of commands under the progress bar: Download, List Formats, Cancel, Open Folder and
// Show/Hide Log.
#include <QWidget>

class QPushButton;

namespace orbek {

class JobController;

class CommandBar : public QWidget {
    Q_OBJECT
  public:
    explicit CommandBar(QWidget* parent = nullptr);

    // The buttons follow the controller's state from now on (set_running, set_queueing).
    void follow(const JobController& jobs);

    // While a job runs Download and List Formats are off and Cancel is on; the other way round
    // when none runs (but see set_queueing and set_waiting).
    void set_running(bool running);
    bool running() const { return running_; }
    // While a download runs, Download stays on: a new one joins the queue.
    void set_queueing(bool queueing);
    // Cancel stays on while downloads wait: with no tool running, it empties the queue.
    void set_waiting(int count);
    // Download and Cancel as their keys press them: nothing happens while the button is off.
    void press_download();
    void press_cancel();
    // The log button names what it will do next.
    void set_log_shown(bool shown);

  Q_SIGNALS:
    void downloadRequested();
    void listFormatsRequested();
    void cancelRequested();
    void openFolderRequested();
    void toggleLogRequested();

  private:
    QPushButton* download_;
    QPushButton* list_;
    QPushButton* cancel_;
    QPushButton* toggle_log_;
    void update_enabled();

    bool running_ = false;
    bool queueing_ = false;
    bool log_shown_ = false;
    int waiting_ = 0;
};

}  // namespace orbek
