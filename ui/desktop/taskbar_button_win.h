#pragma once
// The progress bar on a window's taskbar button (ITaskbarList3), Windows only. Plain Win32: the
// window is given by its handle, so that nothing of Qt is needed here.
struct ITaskbarList3;

namespace orbek {

class TaskbarButton {
  public:
    TaskbarButton() = default;
    ~TaskbarButton();
    TaskbarButton(const TaskbarButton&) = delete;
    TaskbarButton& operator=(const TaskbarButton&) = delete;

    // window: the HWND of a top-level window. fraction: 0..1.
    void set_progress(void* window, double fraction);
    void clear(void* window);

  private:
    // The shell's taskbar object, made on first use; none where the shell has no taskbar.
    ::ITaskbarList3* list();

    ::ITaskbarList3* list_ = nullptr;
    bool tried_ = false;
    bool com_started_ = false;
    bool shown_ = false;
};

}  // namespace orbek
