#pragma once
// What the desktop shows of the program while the user works elsewhere: notices (a notification,
// or on Windows the tray's message) and the progress on the program's taskbar button or dock
// entry. One implementation per system, chosen by the build: desktop_dbus.cpp (the freedesktop
// services over the session bus) and desktop_win.cpp (Windows). None of it ever blocks the UI
// thread or shows a box: a desktop without the service simply shows nothing.
#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace orbek {

class DesktopNotices : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    virtual void show(const QString& title, const QString& body) = 0;

  Q_SIGNALS:
    // The user clicked one of the notices shown here.
    void clicked();
};

class TaskbarProgress {
  public:
    virtual ~TaskbarProgress() = default;
    // Shows the progress, 0..1.
    virtual void set(double fraction) = 0;
    // Takes the progress away.
    virtual void clear() = 0;
};

// window: the program's main window, whose taskbar button shows the progress.
std::unique_ptr<DesktopNotices> make_desktop_notices(QWidget* window);
std::unique_ptr<TaskbarProgress> make_taskbar_progress(QWidget* window);

}  // namespace orbek
