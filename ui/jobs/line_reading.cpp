#include "jobs/line_reading.h"

#include <array>
#include <charconv>
#include <string>

namespace orbek {

namespace {
// The code point at i and its length in UTF-16 units.
char32_t code_point(QStringView text, qsizetype i, qsizetype* units) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    *units = 1;
    return c.unicode();
}

// The patterns use Unicode classes, so a matched number may hold decimal digits of any script.
// Read without the locale and without building a QString: nine lines in ten hold one.
double read_number(QStringView text) {
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        const char32_t code = code_point(text, i, &units);
        ascii += code == U'.' ? '.' : char('0' + QChar::digitValue(code));
        i += units;
    }
    double value = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return value;
}

// Runs over code points while pred holds; the index after the run.
template <class Pred>
qsizetype skip(QStringView text, qsizetype i, Pred pred) {
    while (i < text.size()) {
        qsizetype units = 0;
        if (!pred(code_point(text, i, &units))) break;
        i += units;
    }
    return i;
}

// A blank as a Unicode regular expression's \s has it: a separator, or a horizontal or vertical
// space character.
bool is_blank(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0x180e;
    }
}

bool is_digit(char32_t c) {
    return QChar::category(c) == QChar::Number_DecimalDigit;
}

// "[download]", one or more blanks, one to three digits, a fraction or none, "%": the first
// place in the line where that stands. Read by hand: nine lines in ten are progress lines.
std::optional<double> read_percent(QStringView line) {
    static constexpr QStringView tag = u"[download]";
    for (qsizetype at = line.indexOf(tag); at >= 0; at = line.indexOf(tag, at + 1)) {
        const qsizetype after_tag = at + tag.size();
        const qsizetype digits = skip(line, after_tag, is_blank);
        if (digits == after_tag) continue;
        int count = 0;
        const qsizetype whole_end =
            skip(line, digits, [&count](char32_t c) { return is_digit(c) && ++count <= 4; });
        if (count < 1 || count > 3) continue;
        qsizetype end = whole_end;
        if (end < line.size() && line[end] == u'.') {
            const qsizetype fraction_end = skip(line, end + 1, is_digit);
            if (fraction_end > end + 1) end = fraction_end;
        }
        if (end < line.size() && line[end] == u'%')
            return read_number(line.mid(digits, end - digits));
    }
    return std::nullopt;
}

// A subtitle file yt-dlp writes beside the media (before it): never the download's result.
bool is_subtitle_file(const QString& path) {
    static constexpr std::array<QStringView, 11> exts{u".vtt",  u".srt",   u".ass",  u".ssa",
                                                      u".lrc",  u".ttml",  u".srv1", u".srv2",
                                                      u".srv3", u".json3", u".sbv"};
    for (QStringView ext : exts)
        if (path.endsWith(ext, Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

LinePatterns::LinePatterns() {
    // Each pattern is compiled when a line first needs it, not with the window: most jobs need
    // only some of them.
    for (QRegularExpression* re :
         {&re_post_, &re_merg_, &re_xaud_, &re_move_, &re_dldes_, &re_done_})
        re->setPatternOptions(QRegularExpression::UseUnicodePropertiesOption);
}

LineInfo LinePatterns::interpret_line(const QString& line) const {
    LineInfo info;
    // Each pattern needs a mark a plain search finds first: most lines are passed over without
    // a single match attempt.
    if (line.contains(u'%')) info.percent = read_percent(line);
    // The other patterns are anchored at a tag in brackets at the start.
    if (!line.startsWith(u'[')) return info;
    const qsizetype close = line.indexOf(u']');
    if (close < 0) return info;
    const QStringView tag = QStringView(line).mid(1, close - 1);

    if (tag == u"download") {
        if (auto m =
                line.contains(u"Destination:") ? re_dldes_.match(line) : QRegularExpressionMatch();
            m.hasMatch()) {
            if (!is_subtitle_file(m.captured(1))) info.candidate_path = m.captured(1);
        } else if (line.endsWith(QLatin1String("downloaded")) ||
                   line.endsWith(QLatin1String("merged"))) {
            if (auto done = re_done_.match(line);
                done.hasMatch() && !is_subtitle_file(done.captured(1)))
                info.candidate_path = done.captured(1);
        }
        return info;
    }
    info.post_processing = re_post_.match(line).hasMatch();
    for (const QRegularExpression* re : {&re_merg_, &re_xaud_, &re_move_}) {
        if (auto m = re->match(line); m.hasMatch()) {
            info.final_output_path = m.captured(1);
            break;
        }
    }
    return info;
}

}  // namespace orbek
