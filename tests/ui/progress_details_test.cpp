// Size, speed and time left read from yt-dlp's progress lines, and how they are worded.
#include <QDir>
#include <QFile>
#include <QTest>

#include "jobs/line_reading.h"
#include "jobs/progress_details.h"

using orbek::ProgressDetails;

// Test data columns and QFETCH pass values through Qt's meta-type system, so the type is declared
// to it here, outside any namespace and ahead of its use.
Q_DECLARE_METATYPE(ProgressDetails)

namespace {
constexpr double KiB = 1024, MiB = KiB * 1024, GiB = MiB * 1024;

// Builds an expected result. The estimated flag is dropped when there is no size, so it has no
// effect in rows that pass none first.
ProgressDetails make(std::optional<double> size, bool estimated, std::optional<double> speed,
                     std::optional<qint64> left) {
    ProgressDetails d;
    if (size) d.size = ProgressDetails::Size{*size, estimated};
    d.speed = speed;
    d.seconds_left = left;
    return d;
}
const std::optional<double> none;
const std::optional<qint64> no_time;
}  // namespace

// Hand-written rows pin exact values and wording; the recorded files are checked only for which
// values are present.
class ProgressDetailsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test runs this before read() and then calls read() once per row. Column names and types
    // must match the QFETCH lines there.
    void read_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<ProgressDetails>("expected");
        QTest::addColumn<QString>("wording");

        // From the recorded runs.
        QTest::newRow("recorded fragment, estimated")
            << "[download]   4.4% of ~   2.80MiB at    2.37MiB/s ETA 00:01 (frag 0/3)"
            << make(2.80 * MiB, true, 2.37 * MiB, 1) << "~2.8 MiB · 2.4 MiB/s · 0:01 left";
        // An ETA of 00:00 is a known zero and is worded; only the unknown speed is left out.
        QTest::newRow("recorded, unknown speed")
            << "[download]  10.5% of ~  38.19KiB at  Unknown B/s ETA 00:00 (frag 1/4)"
            << make(38.19 * KiB, true, none, 0) << "~38.2 KiB · 0:00 left";
        // Here 00:00:01 follows "in", not "ETA": it is time spent, so no time left is expected.
        QTest::newRow("recorded closing line")
            << "[download] 100% of   12.34KiB in 00:00:01 at 120.50KiB/s"
            << make(12.34 * KiB, false, 120.5 * KiB, no_time) << "12.3 KiB · 120.5 KiB/s";
        // The other forms.
        QTest::newRow("the issue's example")
            << "[download]  45.2% of ~ 12.34MiB at  1.23MiB/s ETA 00:10 (frag 3/10)"
            << make(12.34 * MiB, true, 1.23 * MiB, 10) << "~12.3 MiB · 1.2 MiB/s · 0:10 left";
        QTest::newRow("tilde against the size")
            << "[download]  45.2% of ~12.34MiB at 1.23MiB/s ETA 00:10"
            << make(12.34 * MiB, true, 1.23 * MiB, 10) << "~12.3 MiB · 1.2 MiB/s · 0:10 left";
        // 1 * 3600 + 2 * 60 + 3 = 3723 seconds.
        QTest::newRow("exact size, hours left")
            << "[download]   1.0% of 1.00GiB at 100.00KiB/s ETA 01:02:03"
            << make(1.0 * GiB, false, 100 * KiB, 3723) << "1.0 GiB · 100.0 KiB/s · 1:02:03 left";
        QTest::newRow("nothing known but the size")
            << "[download]  10.0% of 1.00GiB at Unknown B/s ETA Unknown"
            << make(1.0 * GiB, false, none, no_time) << "1.0 GiB";
        // A tilde with no size after it leaves no trace: the wording is empty, not "~".
        QTest::newRow("N/A everywhere") << "[download]  10.0% of ~ N/A at N/A ETA N/A"
                                        << make(none, false, none, no_time) << "";
        QTest::newRow("older wording") << "[download]  10.0% of 512B at Unknown speed ETA Unknown"
                                       << make(512, false, none, no_time) << "512 B";
        // A clock of dashes counts as no time left, not as zero.
        QTest::newRow("a hundred hours or more")
            << "[download]   0.1% of 9.00GiB at 1.00B/s ETA --:--:--"
            << make(9 * GiB, false, 1, no_time) << "9.0 GiB · 1 B/s";
        QTest::newRow("no size, speed and time")
            << "[download]  50.0% at 2.00MiB/s ETA 00:05" << make(none, false, 2 * MiB, 5)
            << "2.0 MiB/s · 0:05 left";
        // To one decimal both values would read 1024.0 KiB, so the wording must move up to 1.0
        // MiB.
        QTest::newRow("rounding up to the next unit")
            << "[download]  50.0% of 1023.99KiB at 1023.96KiB/s ETA 00:00"
            << make(1023.99 * KiB, false, 1023.96 * KiB, 0) << "1.0 MiB · 1.0 MiB/s · 0:00 left";
        QTest::newRow("fraction-less percentage, bytes/s")
            << "[download]   7% of 300B at 20.00B/s ETA 00:14" << make(300, false, 20, 14)
            << "300 B · 20 B/s · 0:14 left";
        // Not progress lines, or broken ones.
        QTest::newRow("destination") << "[download] Destination: /out/of 2MiB at 1MiB/s.mp4"
                                     << make(none, false, none, no_time) << "";
        // Size and speed are well formed here, but without a percentage nothing is taken from the
        // line.
        QTest::newRow("bytes only, no percentage") << "[download]  12.34MiB at 1.00MiB/s (00:05)"
                                                   << make(none, false, none, no_time) << "";
        // The percentage is fine, yet each value is refused: MB is not a binary unit, the speed
        // lacks "/s", and 99 is no count of seconds.
        QTest::newRow("unknown unit and a bad clock")
            << "[download]  10.0% of 12.3MB at 1.0MiB ETA 1:99" << make(none, false, none, no_time)
            << "";
        QTest::newRow("cut short after a keyword")
            << "[download]  10.0% of" << make(none, false, none, no_time) << "";
        QTest::newRow("nothing after the fragment note is read")
            << "[download]  10.0% of 1.00MiB (frag 1/2 at 9.00MiB/s ETA 00:01)"
            << make(1 * MiB, false, none, no_time) << "1.0 MiB";
    }

    void read() {
        QFETCH(QString, line);
        QFETCH(ProgressDetails, expected);
        QFETCH(QString, wording);
        const ProgressDetails got = orbek::read_progress_details(line);
        // A failed QCOMPARE leaves the function, so past this line both sizes are present or both
        // absent, and reading expected.size is valid.
        QCOMPARE(got.size.has_value(), expected.size.has_value());
        if (got.size) {
            // QCOMPARE compares doubles with a small relative tolerance, so rounding in the
            // parsing and in the row's multiplication may differ slightly.
            QCOMPARE(got.size->bytes, expected.size->bytes);
            QCOMPARE(got.size->estimated, expected.size->estimated);
        }
        QCOMPARE(got.speed.has_value(), expected.speed.has_value());
        if (got.speed) QCOMPARE(*got.speed, *expected.speed);
        // The optionals are compared whole, so a missing time does not equal 0 seconds.
        QCOMPARE(got.seconds_left, expected.seconds_left);
        // Worded from the parsed result, not the expected one, so this covers both functions in
        // sequence.
        QCOMPARE(orbek::describe_progress(got), wording);
    }

    // Every progress line of the recorded runs gives its size, and its time left unless it is
    // the closing line.
    void every_recorded_progress_line_is_read() {
        const QDir dir(QStringLiteral(ORBEK_RECORDED_DIR));
        const orbek::LinePatterns patterns;
        int read = 0;
        for (const QString& name : dir.entryList({QStringLiteral("*.txt")})) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                // LinePatterns decides what counts as a progress line, so a line that
                // read_progress_details fails to read is reported instead of skipped.
                if (!patterns.interpret_line(line).percent) continue;
                const ProgressDetails d = orbek::read_progress_details(line);
                QVERIFY2(d.size, qPrintable(line));
                QVERIFY2(d.seconds_left || line.contains(QStringLiteral(" in ")), qPrintable(line));
                // The speed may be missing only where the tool itself printed it as unknown.
                QVERIFY2(d.speed || line.contains(QStringLiteral("Unknown B/s")), qPrintable(line));
                ++read;
            }
        }
        // A missing or empty folder gives no file names and the loops would pass without checking
        // anything; this count makes that fail.
        QVERIFY(read > 50);
    }
};

QTEST_MAIN(ProgressDetailsTest)
#include "progress_details_test.moc"
