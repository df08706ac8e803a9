#pragma once
// How far a download is: bytes, size, speed and time left, and their short wording (worded as
// the status line words a video's download: binary units, "·" between the parts).
#include <QString>
#include <QtGlobal>
#include <deque>
#include <optional>
#include <utility>

namespace orbek::fetch {

struct FetchProgress {
    qint64 received = 0;
    qint64 total = -1;                   // -1: not known
    std::optional<double> speed;         // bytes a second
    std::optional<qint64> seconds_left;  // known with the total and the speed

    bool operator==(const FetchProgress&) const = default;
};

// "3.1 MiB of 12.3 MiB · 1.2 MiB/s · 0:10 left", the known parts only.
QString describe_fetch_progress(const FetchProgress& progress);

// The speed over the last few seconds of a download, from the bytes received so far at given
// moments (milliseconds of a steady clock).
class SpeedMeter {
  public:
    void add(qint64 ms, qint64 received);
    // Nothing until half a second has been seen.
    std::optional<double> speed() const;
    FetchProgress progress(qint64 total) const;

  private:
    std::deque<std::pair<qint64, qint64>> samples_;
};

}  // namespace orbek::fetch
