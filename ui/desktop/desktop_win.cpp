// The desktop on Windows: notices as the tray icon's message, the progress on the window's
// taskbar button.
#include <QPointer>
#include <QWidget>

#include "desktop/desktop.h"
#include "desktop/taskbar_button_win.h"
#include "desktop/tray_notices.h"

namespace orbek {

namespace {

class WindowButton : public TaskbarProgress {
  public:
    explicit WindowButton(QWidget* window) : window_(window) {}

    void set(double fraction) override {
        // The handle is asked for only now: the window has long been shown by then.
        if (window_) button_.set_progress(reinterpret_cast<void*>(window_->winId()), fraction);
    }
    void clear() override {
        if (window_) button_.clear(reinterpret_cast<void*>(window_->winId()));
    }

  private:
    QPointer<QWidget> window_;
    TaskbarButton button_;
};

}  // namespace

std::unique_ptr<DesktopNotices> make_desktop_notices(QWidget*) {
    return std::make_unique<TrayNotices>();
}

std::unique_ptr<TaskbarProgress> make_taskbar_progress(QWidget* window) {
    return std::make_unique<WindowButton>(window);
}

}  // namespace orbek
