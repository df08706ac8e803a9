#pragma once
// Notices as the tray icon's message, for a desktop that has no notification service of its own
// to reach (Windows). The icon is in the tray only while its message may be on screen.
#include <QTimer>

#include "desktop/desktop.h"

class QSystemTrayIcon;

namespace orbek {

class TrayNotices : public DesktopNotices {
    Q_OBJECT
  public:
    explicit TrayNotices(QObject* parent = nullptr);

    void show(const QString& title, const QString& body) override;

  private:
    void take_icon_away();

    QSystemTrayIcon* icon_ = nullptr;
    QTimer shown_;
};

}  // namespace orbek
