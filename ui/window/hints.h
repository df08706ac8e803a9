#pragma once
// What the hint line under the status says, and when: the tool check's findings while no job
// runs, nothing from the start of a job, why a download failed, and why an update failed. A
// failed update's reason stays when the tool check that follows the update comes back: the
// check may add what else it found, never send the user back to the update that just failed.
// Where getting the tools would help, the hint offers it (the "Get the tools…" button).
#include <QObject>
#include <QString>
#include <string>

#include "jobs/job_controller.h"

namespace orbek {

class Edition;
class StatusPanel;
class ToolCheck;
struct ToolReport;

class Hints : public QObject {
    Q_OBJECT
  public:
    Hints(StatusPanel& status, const JobController& jobs, ToolCheck& tools, const Edition& edition,
          QObject* parent);

    // What the hint line says of a download's end: empty unless it failed.
    QString of_download(const JobController::DownloadEnd& end) const;

    // Newer releases of the installed tools, in words (empty: none); said while no job runs,
    // after whatever the tool check has to say.
    void set_newer_releases(const QString& words);
    // Tools were put in place: what was said of the old ones (a failed update, newer releases)
    // no longer holds. The tool check that follows says what there is now.
    void tools_changed();
    // A first start on a system whose language the program has: where to switch, in that
    // language; said while no job has run yet, before what the tool check has to say.
    void set_language_note(const QString& words);

  private:
    void tools_checked(const ToolReport& report);
    void update_finished(const UpdateOutcome& outcome);
    bool offers_tools(const ToolReport& report) const;
    bool cannot_update_itself(const ToolReport& report) const;

    StatusPanel& status_;
    const JobController& jobs_;
    ToolCheck& tools_;
    const Edition& edition_;
    // The reason the last update failed, until the next job starts.
    QString update_failure_;
    // The yt-dlp whose own update said it cannot update itself (a package manager's copy, one
    // that cannot write its file, ...), until an update of it works or tools are put in place.
    std::string refused_update_of_;
    QString newer_releases_;
    QString language_note_;
    // Whether the hint shown is the tool check's, which the new language can say again.
    bool from_check_ = false;
};

}  // namespace orbek
