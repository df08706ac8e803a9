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
    for (QRegularExpression* re :
         {&re_pct_, &re_post_, &re_merg_, &re_xaud_, &re_move_, &re_dldes_, &re_done_}) {
        re->setPatternOptions(QRegularExpression::UseUnicodePropertiesOption);
        re->optimize();
    }
}

LineInfo LinePatterns::interpret_line(const QString& line) const {
    LineInfo info;
    // Each pattern needs a mark a plain search finds first: most lines are passed over without
    // a single match attempt.
    if (line.contains(u'%') && line.contains(QLatin1String("[download]"))) {
        if (auto m = re_pct_.match(line); m.hasMatch()) info.percent = read_number(m.captured(1));
    }
    // The other patterns are anchored at a tag in brackets at the start.
    if (!line.startsWith(u'[')) return info;
    const qsizetype close = line.indexOf(u']');
    if (close < 0) return info;
    const QStringView tag = QStringView(line).mid(1, close - 1);

    if (tag == u"download") {
        if (auto m = re_dldes_.match(line); m.hasMatch()) {
            info.candidate_path = m.captured(1);
        } else if (line.endsWith(QLatin1String("downloaded")) ||
                   line.endsWith(QLatin1String("merged"))) {
            if (auto done = re_done_.match(line); done.hasMatch())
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
