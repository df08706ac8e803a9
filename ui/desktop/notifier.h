#pragma once
// A desktop notice when a download ends (done or failed; a canceled one says nothing) while the
// user is in another program: "Download finished" with the file's name, or "Download failed" with
// what the hint line says. A click on it brings the window to the front. The setting turns it off.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "jobs/job_controller.h"
#include "settings/settings.h"

class QWidget;

namespace orbek {

class DesktopNotices;

class Notifier : public QObject {
    Q_OBJECT
  public:
    Notifier(QWidget* window, const Setting<bool>& enabled,
             std::unique_ptr<DesktopNotices> notices);
    ~Notifier() override;

    // hint: what the hint line says of a failure, the notice's text for it.
    void download_ended(const JobController::DownloadEnd& end, const QString& hint);

    // The window unminimized, raised and made the active one.
    void bring_window_to_front();

  private:
    QPointer<QWidget> window_;
    const Setting<bool>& enabled_;
    DesktopNotices* notices_;
};

}  // namespace orbek
