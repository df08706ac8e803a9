// interpret_line on any output line (bytes decoded as the runner does). It must return in time
// (libFuzzer's -timeout catches runaway matching) and what it finds must be in the line:
//  - a percentage lies between 0 and 999.99…, and only a line with "[download]" has one;
//  - a path is a non-empty part of the line, and only a line that begins with "[" names one;
//  - a download destination comes only from a "[download]" line.
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "jobs/line_reading.h"
#include "process_runner.h"

using namespace orbek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const LinePatterns patterns;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString line = QString::fromStdString(to_valid_utf8(bytes));
    const LineInfo info = patterns.interpret_line(line);

    if (info.percent) {
        FUZZ_CHECK(std::isfinite(*info.percent));
        FUZZ_CHECK(*info.percent >= 0 && *info.percent < 1000);
        FUZZ_CHECK(line.contains(QLatin1String("[download]")));
    }
    if (info.post_processing) FUZZ_CHECK(line.startsWith(u'['));
    for (const auto& path : {info.final_output_path, info.candidate_path}) {
        if (!path) continue;
        FUZZ_CHECK(!path->isEmpty());
        FUZZ_CHECK(line.contains(*path));
        FUZZ_CHECK(line.startsWith(u'['));
    }
    if (info.candidate_path) FUZZ_CHECK(line.startsWith(QLatin1String("[download]")));
    return 0;
}
