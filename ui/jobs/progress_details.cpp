#include "jobs/progress_details.h"

#include <QCoreApplication>

#include "jobs/number_words.h"

#include <QList>
#include <array>
#include <cmath>

/* TRANSLATOR orbek::ProgressDetails

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

constexpr std::array<QStringView, 9> UNITS{u"B",   u"KiB", u"MiB", u"GiB", u"TiB",
                                           u"PiB", u"EiB", u"ZiB", u"YiB"};

bool is_blank(QChar c) {
    return c.isSpace();
}

// The words of the line after its "[download]" tag, split at blanks.
QList<QStringView> words_after_tag(QStringView line) {
    static constexpr QStringView tag = u"[download]";
    QList<QStringView> words;
    const qsizetype at = line.indexOf(tag);
    if (at < 0) return words;
    qsizetype i = at + tag.size();
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) ++i;
        const qsizetype start = i;
        while (i < line.size() && !is_blank(line[i])) ++i;
        if (i > start) words.append(line.mid(start, i - start));
    }
    return words;
}

// "12.34" in front of the rest of the word; nullopt unless it starts with a digit.
std::optional<double> leading_number(QStringView word, qsizetype* end) {
    qsizetype i = 0;
    while (i < word.size() && word[i].isDigit() && word[i].unicode() < 128) ++i;
    if (i == 0) return std::nullopt;
    if (i < word.size() && word[i] == u'.') {
        ++i;
        while (i < word.size() && word[i].isDigit() && word[i].unicode() < 128) ++i;
    }
    bool ok = false;
    const double value = word.left(i).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    *end = i;
    return value;
}

// "12.34MiB" (or "12.34MiB/s" with per_second) in bytes.
std::optional<double> read_bytes(QStringView word, bool per_second) {
    qsizetype end = 0;
    const std::optional<double> number = leading_number(word, &end);
    if (!number) return std::nullopt;
    QStringView unit = word.mid(end);
    if (per_second) {
        if (!unit.endsWith(u"/s")) return std::nullopt;
        unit.chop(2);
    }
    double scale = 1;
    for (QStringView known : UNITS) {
        if (unit == known) return *number * scale;
        scale *= 1024;
    }
    return std::nullopt;
}

// "00:10" or "01:02:03" in seconds; "--:--:--" (a hundred hours or more) is no time.
std::optional<qint64> read_clock(QStringView word) {
    const QList<QStringView> parts = word.split(u':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    qint64 seconds = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        if (part.isEmpty() || part.size() > 9) return std::nullopt;
        for (QChar c : part)
            if (!c.isDigit() || c.unicode() >= 128) return std::nullopt;
        const qint64 value = part.toLongLong();
        if (i > 0 && value >= 60) return std::nullopt;
        seconds = seconds * 60 + value;
    }
    return seconds;
}

}  // namespace

QString describe_bytes(double bytes) {
    qsizetype unit = 0;
    while (unit + 1 < qsizetype(UNITS.size()) && bytes >= 1024) {
        bytes /= 1024;
        ++unit;
    }
    if (unit == 0) return QStringLiteral("%1 B").arg(std::llround(bytes));
    // 1023.96 KiB would read "1024.0 KiB"
    if (std::round(bytes * 10) / 10 >= 1024 && unit + 1 < qsizetype(UNITS.size())) {
        bytes /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(decimal_number(bytes, 1)).arg(UNITS[unit]);
}

QString describe_seconds(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const qint64 secs = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QChar(u'0'))
            .arg(secs, 2, 10, QChar(u'0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(secs, 2, 10, QChar(u'0'));
}

ProgressDetails read_progress_details(QStringView line) {
    ProgressDetails details;
    const QList<QStringView> words = words_after_tag(line);
    if (words.isEmpty() || !words[0].endsWith(u'%')) return details;
    qsizetype end = 0;
    if (!leading_number(words[0], &end) || end != words[0].size() - 1) return details;

    for (qsizetype i = 1; i + 1 < words.size(); ++i) {
        const QStringView word = words[i];
        if (word.startsWith(u'(')) break;  // "(frag 3/10)" and whatever a later version adds
        if (word == u"of") {
            QStringView size = words[++i];
            bool estimated = false;
            if (size.startsWith(u'~')) {
                estimated = true;
                size = size.mid(1);
                if (size.isEmpty() && i + 1 < words.size()) size = words[++i];
            }
            if (auto bytes = read_bytes(size, false))
                details.size = ProgressDetails::Size{*bytes, estimated};
        } else if (word == u"at") {
            details.speed = read_bytes(words[++i], true);
        } else if (word == u"ETA") {
            details.seconds_left = read_clock(words[++i]);
        }
    }
    return details;
}

QString describe_progress(const ProgressDetails& details) {
    QStringList parts;
    if (details.size)
        parts << (details.size->estimated ? QStringLiteral("~") : QString()) +
                     describe_bytes(details.size->bytes);
    if (details.speed) parts << describe_bytes(*details.speed) + QStringLiteral("/s");
    if (details.seconds_left)
        parts << QCoreApplication::translate("orbek::ProgressDetails", "%1 left")
                     .arg(describe_seconds(*details.seconds_left));
    return parts.join(QStringLiteral(" · "));
}

}  // namespace orbek
