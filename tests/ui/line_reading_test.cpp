// What yt-dlp's output lines say: progress, post-processing and the paths they name.
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include "jobs/line_reading.h"

using orbek::LineInfo;
using orbek::LinePatterns;

// addColumn and QFETCH check column types through Qt's meta-type system, so both optionals are
// declared at global scope before the class that uses them.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QString>)

class LineReadingTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // QTest pairs this with interpret_line by the _data suffix, runs it first and then calls the
    // test once per row. Each row must stream its values in the order and with the exact types of
    // these columns.
    void interpret_line_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::optional<double>>("percent");
        QTest::addColumn<bool>("post");
        QTest::addColumn<std::optional<QString>>("final_path");
        QTest::addColumn<std::optional<QString>>("candidate");
        // Typed empties: a bare std::nullopt would have its own type and not fit the optional
        // columns.
        const std::optional<double> no_pct;
        const std::optional<QString> none;
        auto s = [](const char* t) { return std::optional<QString>(QString::fromUtf8(t)); };

        QTest::newRow("progress") << "[download]  45.3% of   12.34MiB at    2.00MiB/s ETA 00:03"
                                  << std::optional(45.3) << false << none << none;
        QTest::newRow("approximate size, fragments, unknown speed")
            << "[download]   0.0% of ~  10.00MiB at  Unknown B/s ETA Unknown (frag 0/100)"
            << std::optional(0.0) << false << none << none;
        QTest::newRow("fragment progress")
            << "[download]  12.5% of ~ 103.97MiB at    4.78MiB/s ETA 00:19 (frag 13/104)"
            << std::optional(12.5) << false << none << none;
        // The decimal part is optional, so a bare 100 is read as 100.0.
        QTest::newRow("summary") << "[download] 100% of   12.34MiB in 00:00:05 at 2.40MiB/s"
                                 << std::optional(100.0) << false << none << none;
        // The value is passed on unclamped; code that shows it has to bound it itself.
        QTest::newRow("over a hundred")
            << "[download] 150% of 1MiB" << std::optional(150.0) << false << none << none;
        // At most three digits may stand before the point, and they must follow the tag and its
        // blanks directly. So 1000.0 is not read as 000.0 from its second digit.
        QTest::newRow("four digits are no progress")
            << "[download] 1000.0% of 1MiB" << no_pct << false << none << none;
        // The percentage may be found anywhere in the line, unlike the tags that name paths, which
        // count only at the very start.
        QTest::newRow("percent after other text")
            << "note: [download]  7.5% of 1MiB" << std::optional(7.5) << false << none << none;
        // A download destination is only a candidate, never the final path: a file such as
        // .f137.mp4 can be one stream that is merged later.
        QTest::newRow("destination of a format")
            << "[download] Destination: /out/Clip [abcDEF12345].f137.mp4" << no_pct << false << none
            << s("/out/Clip [abcDEF12345].f137.mp4");
        // Subtitles are written beside the media, before it: never the result.
        QTest::newRow("destination of subtitles")
            << "[download] Destination: /out/Clip [abcDEF12345].en.vtt" << no_pct << false << none
            << none;
        // The subtitle extension is compared without regard to case, although the tags are
        // case-sensitive.
        QTest::newRow("subtitles already there, the extension in capitals")
            << "[download] /out/Clip [abcDEF12345].de.SRT has already been downloaded" << no_pct
            << false << none << none;
        QTest::newRow("a name with .vtt inside is media")
            << "[download] Destination: /out/notes.vtt.mp4" << no_pct << false << none
            << s("/out/notes.vtt.mp4");
        // The same word Destination gives a final path here, and sets the post-processing flag,
        // because the tag decides how the path is reported.
        QTest::newRow("extract audio to opus")
            << "[ExtractAudio] Destination: /out/Clip [abcDEF12345].opus" << no_pct << true
            << s("/out/Clip [abcDEF12345].opus") << none;
        // Exactly one blank after the colon belongs to the message. Of the two here the second
        // stays in the path, as does the one at the end, since file names may contain them.
        QTest::newRow("destination keeps inner blanks")
            << "[download] Destination:  two  blanks.mp4 " << no_pct << false << none
            << s(" two  blanks.mp4 ");
        QTest::newRow("already downloaded")
            << "[download] /out/Clip [abcDEF12345].mp4 has already been downloaded" << no_pct
            << false << none << s("/out/Clip [abcDEF12345].mp4");
        QTest::newRow("already downloaded and merged")
            << "[download] /out/my clip.mkv has already been downloaded and merged" << no_pct
            << false << none << s("/out/my clip.mkv");
        // The phrase has to end the line, apart from the known "and merged" ending; with other
        // text after it no path is reported.
        QTest::newRow("already downloaded, more after it")
            << "[download] /out/x.mp4 has already been downloaded; skipping" << no_pct << false
            << none << none;
        QTest::newRow("already downloaded, tag in another case")
            << "[Download] /out/x.mp4 has already been downloaded" << no_pct << false << none
            << none;
        // The surrounding quotes are removed. A merge names the final path but does not set the
        // post-processing flag.
        QTest::newRow("merger with quotes")
            << "[Merger] Merging formats into \"/out/Clip [abcDEF12345].mp4\"" << no_pct << false
            << s("/out/Clip [abcDEF12345].mp4") << none;
        QTest::newRow("merger without quotes") << "[Merger] Merging formats into /out/Clip.mkv"
                                               << no_pct << false << s("/out/Clip.mkv") << none;
        QTest::newRow("extract audio")
            << "[ExtractAudio] Destination: /out/Clip [abcDEF12345].m4a" << no_pct << true
            << s("/out/Clip [abcDEF12345].m4a") << none;
        // Splitting at the first " to" would cut inside /tmp/go to/x.mp4; the destination is the
        // quoted path after the separator between the two names.
        QTest::newRow("move, a ' to' in the source path")
            << "[Move] Moving file \"/tmp/go to/x.mp4\" to \"/out/x.mp4\"" << no_pct << false
            << s("/out/x.mp4") << none;
        // Only the flag is set: the quoted file is not reported as a final path or a candidate.
        QTest::newRow("fixup") << "[FixupM4a] Correcting container of \"/out/Clip.m4a\"" << no_pct
                               << true << none << none;
        QTest::newRow("embed thumbnail")
            << "[EmbedThumbnail] ffmpeg: Adding thumbnail to \"/out/Clip.m4a\"" << no_pct << true
            << none << none;
        QTest::newRow("metadata") << "[Metadata] Adding metadata to \"/out/Clip.mp4\"" << no_pct
                                  << true << none << none;
        QTest::newRow("ffmpeg") << "[ffmpeg] Correcting container" << no_pct << true << none
                                << none;
        QTest::newRow("tag in another case")
            << "[merger] Merging formats into \"/out/x.mp4\"" << no_pct << false << none << none;
        QTest::newRow("post tag in another case")
            << "[FFmpeg] x" << no_pct << false << none << none;
        // One leading blank is enough to keep the tag from counting.
        QTest::newRow("tag not at the start")
            << " [Merger] Merging formats into \"/out/x.mp4\"" << no_pct << false << none << none;
        QTest::newRow("destination tag in another case")
            << "[Download] Destination: /out/x.mp4" << no_pct << false << none << none;
        QTest::newRow("plain") << "[youtube] abcDEF12345: Downloading webpage" << no_pct << false
                               << none << none;
        QTest::newRow("empty") << "" << no_pct << false << none << none;
    }

    void interpret_line() {
        QFETCH(QString, line);
        QFETCH(std::optional<double>, percent);
        QFETCH(bool, post);
        QFETCH(std::optional<QString>, final_path);
        QFETCH(std::optional<QString>, candidate);
        const LinePatterns patterns;
        const LineInfo info = patterns.interpret_line(line);
        // An empty optional differs from one holding 0.0, so a line without progress cannot pass
        // for a download at 0%.
        QCOMPARE(info.percent, percent);
        QCOMPARE(info.post_processing, post);
        QCOMPARE(info.final_output_path, final_path);
        QCOMPARE(info.candidate_path, candidate);
    }

    // The percentage is read by hand; a Unicode regular expression of the same rule is the
    // oracle, over lines put together at random from the pieces that matter.
    void percent_agrees_with_the_pattern_it_replaces() {
        // With Unicode properties on, \s and \d also accept blanks and decimal digits outside
        // ASCII, which the hand-written reader must match.
        QRegularExpression oracle(QStringLiteral("\\[download\\]\\s+(\\d{1,3}(?:\\.\\d+)?)%"),
                                  QRegularExpression::UseUnicodePropertiesOption);
        // Near misses sit beside valid pieces: U+00A0 is a blank but U+200B is not, and U+0663 is
        // a decimal digit but the superscript U+00B2 is not. Digits can also join up, as 12 and
        // 100 into 12100, which is too long.
        const QStringList pieces{QStringLiteral("[download]"), QStringLiteral("[download] "),
                                 QStringLiteral(" "),          QStringLiteral("\t"),
                                 QStringLiteral("\u00a0"),     QStringLiteral("\u0085"),
                                 QStringLiteral("\u180e"),     QStringLiteral("\u2028"),
                                 QStringLiteral("\u3000"),     QStringLiteral("\u200b"),
                                 QStringLiteral("\u001c"),     QStringLiteral("4"),
                                 QStringLiteral("12"),         QStringLiteral("100"),
                                 QStringLiteral("1234"),       QStringLiteral("\u0663"),
                                 QStringLiteral("\U0001D7D3"), QStringLiteral("\u00b2"),
                                 QStringLiteral("."),          QStringLiteral(".5"),
                                 QStringLiteral("%"),          QStringLiteral("x"),
                                 QStringLiteral("[Download]"), QStringLiteral("of ~ 1.2MiB")};
        // The fixed seed gives the same lines on every run, so the number n in a failure message
        // identifies a line that can be reproduced.
        QRandomGenerator rng(7);
        const LinePatterns patterns;
        for (int n = 0; n < 100000; ++n) {
            QString line;
            // bounded(7) yields 0 to 6, so a line has one to seven pieces.
            const int parts = 1 + int(rng.bounded(7));
            for (int i = 0; i < parts; ++i) line += pieces[int(rng.bounded(pieces.size()))];
            std::optional<double> expected;
            if (const auto m = oracle.match(line); m.hasMatch()) {
                QString ascii;
                for (char32_t c : m.captured(1).toUcs4())
                    ascii += c == U'.' ? QChar(u'.') : QChar(char16_t(u'0' + QChar::digitValue(c)));
                expected = ascii.toDouble();
            }
            const std::optional<double> got = patterns.interpret_line(line).percent;
            // Equality is exact, both in whether a value exists and in its last bit. The line is
            // printed as UTF-8 hex because many of the pieces are invisible.
            QVERIFY2(got == expected,
                     qPrintable(
                         QStringLiteral("%1: %2 (%3, expected %4)")
                             .arg(n)
                             .arg(QString::fromLatin1(line.toUtf8().toHex(' ')))
                             .arg(got ? QString::number(*got) : QStringLiteral("none"))
                             .arg(expected ? QString::number(*expected) : QStringLiteral("none"))));
        }
    }

    void long_line_is_read_quickly_and_safely() {
        const LinePatterns patterns;
        // Two million characters follow the prefix, and the candidate must have exactly that
        // length: nothing is cut off and the prefix is not counted.
        const QString line = QStringLiteral("[download] Destination: ") + QString(2'000'000, u'x');
        QCOMPARE(patterns.interpret_line(line).candidate_path->size(), 2'000'000);
    }
};

QTEST_MAIN(LineReadingTest)
#include "line_reading_test.moc"
