#pragma once
// Reads the system's font configuration on a thread of its own while the application starts.
// Qt reads it when the window lays out its first text; on Linux that reading (fontconfig's XML
// files and caches) is a good part of the start, and nothing before the window needs it. Made
// before the QApplication and waited for before the window is built. Where Qt does not use
// fontconfig it does nothing.
#include <thread>

namespace orbek {

class FontWarmup {
  public:
    FontWarmup();
    ~FontWarmup() { wait(); }
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    // Returns once the configuration is read (at once after the first call).
    void wait() {
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::thread thread_;
};

}  // namespace orbek
