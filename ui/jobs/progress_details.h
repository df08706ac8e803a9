#pragma once
// Size, speed and time left, as a progress line of yt-dlp gives them, and their short wording.
#include <QString>
#include <QStringView>
#include <optional>

namespace orbek {

struct ProgressDetails {
    struct Size {
        double bytes = 0;
        bool estimated = false;  // "of ~ 12.34MiB": the tool's guess, which changes as it goes
        bool operator==(const Size&) const = default;
    };
    std::optional<Size> size;
    std::optional<double> speed;         // bytes a second
    std::optional<qint64> seconds_left;  // "ETA"; the closing line's "in" is time spent, not left

    bool empty() const { return !size && !speed && !seconds_left; }
    bool operator==(const ProgressDetails&) const = default;
};

// What a "[download]  45.2% of ~ 12.34MiB at 1.23MiB/s ETA 00:10 (frag 3/10)" line says; each
// part is left out when the line gives it as "Unknown", "N/A" or not at all. A line that is no
// progress line (no "[download]" followed by a percentage) says nothing.
ProgressDetails read_progress_details(QStringView line);

// "12.3 MiB · 1.2 MiB/s · 0:10 left" ("~12.3 MiB" when estimated), the known parts only; empty
// when none is known.
QString describe_progress(const ProgressDetails& details);

// A size in binary units with one decimal ("12.3 MiB"; whole bytes as "512 B").
QString describe_bytes(double bytes);
// A time as "0:10", "12:34" or "1:02:03".
QString describe_seconds(qint64 seconds);

}  // namespace orbek
