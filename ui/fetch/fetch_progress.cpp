#include "fetch/fetch_progress.h"

#include <QStringList>

#include "jobs/progress_details.h"

namespace orbek::fetch {

namespace {

constexpr qint64 WINDOW_MS = 5000;
constexpr qint64 LEAST_MS = 500;

}  // namespace

QString describe_fetch_progress(const FetchProgress& progress) {
    QStringList parts;
    QString bytes = describe_bytes(double(progress.received));
    if (progress.total >= 0)
        bytes += QStringLiteral(" of ") + describe_bytes(double(progress.total));
    parts << bytes;
    if (progress.speed) parts << describe_bytes(*progress.speed) + QStringLiteral("/s");
    if (progress.seconds_left)
        parts << describe_seconds(*progress.seconds_left) + QStringLiteral(" left");
    return parts.join(QStringLiteral(" · "));
}

void SpeedMeter::add(qint64 ms, qint64 received) {
    samples_.emplace_back(ms, received);
    while (samples_.size() > 2 && samples_.back().first - samples_[1].first >= WINDOW_MS)
        samples_.pop_front();
}

std::optional<double> SpeedMeter::speed() const {
    if (samples_.size() < 2) return std::nullopt;
    const qint64 span = samples_.back().first - samples_.front().first;
    if (span < LEAST_MS) return std::nullopt;
    return double(samples_.back().second - samples_.front().second) * 1000.0 / double(span);
}

FetchProgress SpeedMeter::progress(qint64 total) const {
    FetchProgress p;
    p.received = samples_.empty() ? 0 : samples_.back().second;
    p.total = total;
    p.speed = speed();
    if (p.speed && *p.speed > 0 && total >= p.received)
        p.seconds_left = qint64(std::ceil(double(total - p.received) / *p.speed));
    return p;
}

}  // namespace orbek::fetch
