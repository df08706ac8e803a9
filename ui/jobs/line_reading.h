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

// The output-line patterns, compiled once.
class LinePatterns {
  public:
    LinePatterns();
    LineInfo interpret_line(const QString& line) const;

  private:
    // The work after the download; embedding subtitles and cutting SponsorBlock's segments
    // come only with the download choices, and take their time too.
    QRegularExpression re_post_{
        R"re(^\[(?:ffmpeg|Metadata|ExtractAudio|FixupM4a|EmbedThumbnail|EmbedSubtitle|ModifyChapters)\])re"};
    QRegularExpression re_merg_{R"re(^\[Merger\]\s+Merging formats into\s+"?(.+?)"?$)re"};
    QRegularExpression re_xaud_{R"re(^\[ExtractAudio\]\s+Destination:\s(.+)$)re"};
    QRegularExpression re_move_{R"re(^\[Move\]\s+Moving file .* to\s+"?(.+?)"?$)re"};
    QRegularExpression re_dldes_{R"re(^\[download\]\s+Destination:\s(.+)$)re"};
    // A file that is there already is not downloaded again; this line is all that names it.
    QRegularExpression re_done_{
        R"re(^\[download\]\s+(.+) has already been downloaded(?: and merged)?$)re"};
};

}  // namespace orbek
