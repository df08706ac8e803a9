#include "desktop/taskbar_button_win.h"

// windows.h first: the others take its types. (Kept in this order: clang-format sorts a block.)
#include <windows.h>

#include <objbase.h>
#include <shobjidl.h>

namespace orbek {

namespace {

// The bar's steps: a tenth of a percent.
constexpr ULONGLONG STEPS = 1000;

}  // namespace

TaskbarButton::~TaskbarButton() {
    if (list_) list_->Release();
    if (com_started_) CoUninitialize();
}

ITaskbarList3* TaskbarButton::list() {
    if (tried_) return list_;
    tried_ = true;
    // The UI thread already has COM (Qt starts it); this only counts one more user of it.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    com_started_ = SUCCEEDED(started);
    ITaskbarList3* list = nullptr;
    if (FAILED(CoCreateInstance(__uuidof(TaskbarList), nullptr, CLSCTX_INPROC_SERVER,
                                __uuidof(ITaskbarList3), reinterpret_cast<void**>(&list))))
        return nullptr;
    if (FAILED(list->HrInit())) {
        list->Release();
        return nullptr;
    }
    list_ = list;
    return list_;
}

void TaskbarButton::set_progress(void* window, double fraction) {
    ITaskbarList3* taskbar = list();
    if (!taskbar || !window) return;
    const HWND hwnd = static_cast<HWND>(window);
    if (!shown_) shown_ = SUCCEEDED(taskbar->SetProgressState(hwnd, TBPF_NORMAL));
    if (!(fraction > 0)) fraction = 0;  // NaN too
    if (fraction > 1) fraction = 1;
    taskbar->SetProgressValue(hwnd, static_cast<ULONGLONG>(fraction * STEPS + 0.5), STEPS);
}

void TaskbarButton::clear(void* window) {
    if (!list_ || !window || !shown_) return;
    shown_ = false;
    list_->SetProgressState(static_cast<HWND>(window), TBPF_NOPROGRESS);
}

}  // namespace orbek
