#pragma once
// What the hint line under the status says, and when: the tool check's findings while no job
// runs, nothing from the start of a job, why a download failed, and why an update failed. A
// failed update's reason stays when the tool check that follows the update comes back: the
// check may add what else it found, never send the user back to the update that just failed.
#include <QObject>
#include <QString>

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

  private:
    void tools_checked(const ToolReport& report);

    StatusPanel& status_;
    const JobController& jobs_;
    ToolCheck& tools_;
    const Edition& edition_;
    // The reason the last update failed, until the next job starts.
    QString update_failure_;
};

}  // namespace orbek
