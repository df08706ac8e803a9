#include "line_reading.h"

namespace orbek {

namespace {
// The patterns use Unicode classes, so a matched number may hold decimal digits of any script.
double read_number(const QString& text) {
    QString ascii;
    for (char32_t c : text.toUcs4())
        ascii += c == U'.' ? QChar(u'.') : QChar(char16_t(u'0' + QChar::digitValue(c)));
    return ascii.toDouble();
}
}  // namespace

LinePatterns::LinePatterns() {
    for (QRegularExpression* re : {&_re_pct, &_re_post, &_re_merg, &_re_xaud, &_re_move, &_re_dldes}) {
        re->setPatternOptions(QRegularExpression::UseUnicodePropertiesOption);
        re->optimize();
    }
}

LineInfo LinePatterns::interpret_line(const QString& line) const {
    LineInfo info;
    // A line that does not begin with "[" can match nothing but the percent pattern.
    if (auto m = _re_pct.match(line); m.hasMatch()) info.percent = read_number(m.captured(1));
    if (!line.startsWith(u'[')) return info;

    info.post_processing = _re_post.match(line).hasMatch();
    for (const QRegularExpression* re : {&_re_merg, &_re_xaud, &_re_move}) {
        if (auto m = re->match(line); m.hasMatch()) {
            info.final_output_path = m.captured(1);
            break;
        }
    }
    if (auto m = _re_dldes.match(line); m.hasMatch()) info.candidate_path = m.captured(1);
    return info;
}

}  // namespace orbek
