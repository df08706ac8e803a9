// The taskbar's progress as the window drives it: shown from a download's start to its end,
// following the bar, and thinned out when progress lines flood in.
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/launcher_progress.h"

using namespace orbek;

namespace {

// Records what the taskbar was told: "0.45" for a value, "clear" for the end.
class RecordedTaskbar : public TaskbarProgress {
  public:
    explicit RecordedTaskbar(QStringList& seen) : seen_(seen) {}
    void set(double fraction) override { seen_ << QString::number(fraction); }
    void clear() override { seen_ << QStringLiteral("clear"); }

  private:
    QStringList& seen_;
};

struct Step {
    enum Kind { Start, Percent, Finish } kind;
    double percent = 0;
};

Step start() {
    return {Step::Start};
}
Step pct(double value) {
    return {Step::Percent, value};
}
Step finish() {
    return {Step::Finish};
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Step>)

class LauncherProgressTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void follows_the_download_data() {
        QTest::addColumn<int>("interval_ms");
        QTest::addColumn<std::vector<Step>>("steps");
        QTest::addColumn<QStringList>("told");
        const double nan = std::numeric_limits<double>::quiet_NaN();

        QTest::newRow("start, values, end")
            << 0 << std::vector<Step>{start(), pct(10), pct(45.2), pct(100), finish()}
            << QStringList{"0", "0.1", "0.45", "1", "clear"};
        QTest::newRow("only a new whole percent goes out")
            << 0 << std::vector<Step>{start(), pct(10.2), pct(10.4), pct(10.6), pct(11.4), pct(0.3)}
            << QStringList{"0", "0.1", "0.11", "0"};
        QTest::newRow("clamped as the bar; no number counts as 0")
            << 0 << std::vector<Step>{start(), pct(150), pct(-5), pct(nan), pct(50), pct(nan)}
            << QStringList{"0", "1", "0", "0.5", "0"};
        QTest::newRow("nothing before a start or after the end")
            << 0
            << std::vector<Step>{pct(30), finish(), start(), pct(40), finish(), pct(50), finish()}
            << QStringList{"0", "0.4", "clear"};
        // Within one interval only the first value goes out; the end takes the rest away.
        QTest::newRow("a flood within the interval")
            << 3600000 << std::vector<Step>{start(), pct(10), pct(20), pct(30), finish()}
            << QStringList{"0", "clear"};
        QTest::newRow("a second download starts afresh")
            << 0 << std::vector<Step>{start(), pct(60), finish(), start(), pct(60)}
            << QStringList{"0", "0.6", "clear", "0", "0.6"};
    }

    void follows_the_download() {
        QFETCH(int, interval_ms);
        QFETCH(std::vector<Step>, steps);
        QFETCH(QStringList, told);
        QStringList seen;
        LauncherProgress progress(std::make_unique<RecordedTaskbar>(seen), interval_ms);
        for (const Step& step : steps) {
            if (step.kind == Step::Start) progress.start();
            if (step.kind == Step::Percent) progress.set_percent(step.percent);
            if (step.kind == Step::Finish) progress.finish();
        }
        QCoreApplication::processEvents();
        QCOMPARE(seen, told);
    }

    // What came within the interval is not lost: the newest value goes out when it ends, once.
    void newest_value_follows_after_the_interval() {
        QStringList seen;
        LauncherProgress progress(std::make_unique<RecordedTaskbar>(seen), 50);
        progress.start();
        for (int i = 1; i <= 300; ++i) progress.set_percent(i / 10.0);
        QCOMPARE(seen, QStringList{"0"});
        QTRY_COMPARE(seen, (QStringList{"0", "0.3"}));
        QTest::qWait(150);
        QCOMPARE(seen, (QStringList{"0", "0.3"}));
        progress.finish();
        QCOMPARE(seen.last(), QStringLiteral("clear"));
    }
};

QTEST_MAIN(LauncherProgressTest)
#include "launcher_progress_test.moc"
