#pragma once
// What one line of yt-dlp output says. Parsing only: no window state is touched.
#include <QRegularExpression>
#include <QString>
#include <optional>

namespace orbek {

struct LineInfo {
    std::optional<double> percent;
    bool post_processing = false;
    std::optional<QString> final_output_path;
    std::optional<QString> candidate_path;
};

// The six output-line patterns, compiled once.
struct LinePatterns {
    QRegularExpression _re_pct{R"re(\[download\]\s+(\d{1,3}(?:\.\d+)?)%)re"};
    QRegularExpression _re_post{R"re(^\[(?:ffmpeg|Metadata|ExtractAudio|FixupM4a|EmbedThumbnail)\])re"};
    QRegularExpression _re_merg{R"re(^\[Merger\]\s+Merging formats into\s+"?(.+?)"?$)re"};
    QRegularExpression _re_xaud{R"re(^\[ExtractAudio\]\s+Destination:\s(.+)$)re"};
    QRegularExpression _re_move{R"re(^\[Move\]\s+Moving file .* to\s+"?(.+?)"?$)re"};
    QRegularExpression _re_dldes{R"re(^\[download\]\s+Destination:\s(.+)$)re"};

    LinePatterns();
    LineInfo interpret_line(const QString& line) const;
};

}  // namespace orbek
