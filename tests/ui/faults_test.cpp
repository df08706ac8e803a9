// What a user, a clipboard or a misbehaving tool can throw at the window: odd links and output
// folders, tools that flood, die by a signal, never end or leave children behind, and storms
// of start and Cancel. Each case states the outcome the window must reach.
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <string>
#endif

#include "harness.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::native;

namespace {

const QString LINK = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");

#ifdef Q_OS_WIN
// Ended: no such process, or one that has ended while some handle still holds its record.
bool process_gone(long pid) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process) return true;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

void kill_process(long pid) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    if (!process) return;
    TerminateProcess(process, 1);
    CloseHandle(process);
}
#else
// Gone from the process table, or a zombie of a parent that is not ours.
bool process_gone(long pid) {
    if (::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) return true;
    std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(stat_file, stat);
    const size_t end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] == 'Z';
}

void kill_process(long pid) {
    ::kill(static_cast<pid_t>(pid), SIGKILL);
}
#endif

// The pids the fake tools wrote into the plan's "pids" file, one a line.
QList<long> recorded_pids(const Harness& h) {
    QFile f(h.plan_dir() + QStringLiteral("/pids"));
    QList<long> out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) out << line.trimmed().toLong();
    return out;
}

// Every recorded process has ended (waiting a little for a signal to land); survivors are
// listed and killed, so that no test leaves one behind.
QString survivors(const Harness& h) {
    QStringList left;
    for (long pid : recorded_pids(h)) {
        if (QTest::qWaitFor([pid] { return process_gone(pid); }, 5000)) continue;
        left << QString::number(pid);
        kill_process(pid);
    }
    QFile::remove(h.plan_dir() + QStringLiteral("/pids"));
    return left.join(u' ');
}

// A cycle's log for a failure message: each line cut short.
QString short_lines(const QStringList& log) {
    QStringList out;
    for (const QString& line : log) out << line.left(24);
    return out.join(QStringLiteral(" | "));
}

// Buttons that match a window that runs nothing.
bool idle_buttons(Harness& h) {
    return !h.commands().running() && h.button("btn_download")->isEnabled() &&
           h.button("btn_list")->isEnabled() && !h.button("btn_cancel")->isEnabled();
}

}  // namespace

class FaultsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // ---- links -------------------------------------------------------------------------------

    void blank_links_are_refused() {
        Harness h;
        QGuiApplication::clipboard()->setText(QStringLiteral(" \t "));
        h.form().set_link(QStringLiteral(" \t\u3000\u00a0 "));
        h.click("btn_download");
        h.click("btn_list");
        QCOMPARE(h.boxes().size(), std::size_t(2));
        QCOMPARE(h.boxes()[0].text, QStringLiteral("Paste a YouTube URL."));
        QCOMPARE(h.boxes()[1].text, QStringLiteral("Paste a YouTube URL first."));
        QCOMPARE(h.calls(), 0);
    }

    // The tool gets the cleaned link as its last argument, behind "--", exactly.
    void odd_links_reach_the_tool_cleaned() {
        struct Case {
            const char* what;
            QString link;
            QString reaches;
        };
        const Case cases[] = {
            {"control characters",
             QStringLiteral("\x01") + LINK + QStringLiteral("&t=a\x02z&list=x"),
             LINK + QStringLiteral("&t=a%02z")},
            {"line breaks and tabs inside",
             LINK.left(20) + QStringLiteral("\n") + LINK.mid(20) +
                 QStringLiteral("\r\n&list=PL\t&t=1"),
             LINK + QStringLiteral("&t=1")},
            {"replacement characters of undecodable bytes", LINK + QStringLiteral("&t=\uFFFD"),
             LINK + QStringLiteral("&t=%EF%BF%BD")},
            {"a leading dash", QStringLiteral("-o /tmp/x?list=1"), QStringLiteral("-o /tmp/x")},
        };
        for (const Case& c : cases) {
            Harness h;
            h.default_attempt(QStringLiteral("exit 0\n"));
            h.form().set_link(c.link);
            h.click("btn_download");
            QVERIFY2(h.wait_idle(), c.what);
            QCOMPARE(h.calls(), 1);
            const QStringList args = h.call_args(1);
            QCOMPARE(args.mid(args.size() - 2), QStringList({QStringLiteral("--"), c.reaches}));
        }
    }

    // The field holds all of a pasted megabyte; the tool cannot take an argument that long, and
    // each attempt says so in the log rather than running with a link cut short.
    void megabyte_link_is_kept_whole_and_its_failure_is_told() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        const QString link = LINK + QStringLiteral("&t=") + QString(1 << 20, u'a');
        QGuiApplication::clipboard()->setText(link);
        h.click("btn_paste");
        QCOMPARE(h.window().findChild<QLineEdit*>(QStringLiteral("url_entry"))->text().size(),
                 link.size());
        QCOMPARE(h.form().link(), link);
        h.click("btn_download");
        QVERIFY(h.wait_idle(60000));
        QCOMPARE(h.calls(), 0);
        QCOMPARE(h.status().text(), QStringLiteral("❌ All attempts failed"));
        int errors = 0;
        for (const QString& line : h.log().lines())
            if (line.startsWith(QStringLiteral("[ERROR] Could not start "))) ++errors;
        QCOMPARE(errors,
                 int(h.edition().build_attempts(h.settings(), link, h.out_dir()).attempts.size()));
        QVERIFY(idle_buttons(h));
    }

    // A NUL character in the field would cut the tool's argument short: the run is refused.
    void link_with_a_nul_character_is_not_cut_short() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        h.settings().strip_playlist() = false;
        const QString link = LINK + QChar(u'\0') + QStringLiteral("--exec=touch x");
        h.form().set_link(link);
        QCOMPARE(h.form().link(), link);
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QCOMPARE(h.calls(), 0);
        QVERIFY(h.log().text().contains(QStringLiteral("an argument contains a NUL character")));
        QCOMPARE(h.status().text(), QStringLiteral("❌ All attempts failed"));
    }

    // ---- output folders ----------------------------------------------------------------------

    void folder_under_a_parent_without_write_permission_is_refused() {
#ifdef Q_OS_WIN
        QSKIP(
            "POSIX only: Windows folders take their rights from access control lists, which "
            "QFile::setPermissions leaves alone");
#else
        Harness h;
        QString parent = h.out_dir() + QStringLiteral("/locked");
        QDir().mkpath(parent);
        QFile::setPermissions(parent, QFile::ReadOwner | QFile::ExeOwner);
        // Permissions do not hold the superuser back; /proc does.
        if (::access(parent.toLocal8Bit().constData(), W_OK) == 0)
            parent = QStringLiteral("/proc/orbek-faults");
        h.form().set_link(LINK);
        h.settings().out_dir() = parent + QStringLiteral("/sub");
        h.click("btn_download");
        QFile::setPermissions(h.out_dir() + QStringLiteral("/locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(
            h.boxes()[0].text.startsWith(QStringLiteral("Could not create the output folder:\n") +
                                         parent + QStringLiteral("/sub\n")));
        QCOMPARE(h.jobs().state(), JobController::State::Idle);
        QCOMPARE(h.calls(), 0);
#endif
    }

    // An existing folder the tool cannot write into: the tool's own failure ends each attempt.
    void existing_folder_the_tool_cannot_write_into() {
#ifdef Q_OS_WIN
        QSKIP(
            "POSIX only: Windows folders take their rights from access control lists, which "
            "QFile::setPermissions leaves alone");
#else
        Harness h;
        // Writes where "-o" points, as yt-dlp does, or fails with its own message.
        h.default_attempt(
            QStringLiteral("for a; do [ \"$prev\" = -o ] && out=$a; prev=$a; done\n"
                           "dir=${out%/*}\n"
                           "touch \"$dir/Clip [abcDEF12345].mp4\" 2>/dev/null || "
                           "{ echo \"ERROR: unable to open for writing: $dir\"; exit 1; }\n"));
        QString locked = h.out_dir() + QStringLiteral("/locked");
        QDir().mkpath(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        if (::access(locked.toLocal8Bit().constData(), W_OK) == 0) locked = QStringLiteral("/proc");
        h.form().set_link(LINK);
        h.settings().out_dir() = locked;
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QFile::setPermissions(h.out_dir() + QStringLiteral("/locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(h.boxes().empty());
        QCOMPARE(h.status().text(), QStringLiteral("❌ All attempts failed"));
        QVERIFY(h.log().text().contains(QStringLiteral("ERROR: unable to open for writing: ") +
                                        locked));
        QCOMPARE(h.gallery().count(), 0);
#endif
    }

    // "%" and letters beyond ASCII survive every hop: the folder is made, "-o" carries it as it
    // is, and the file the tool names becomes a card with its thumbnail. The tool takes the folder
    // from "-o" up to the separator before the template, whichever separator it is.
    void folder_with_percent_and_non_ascii_letters() {
        Harness h;
        const QString folder = h.out_dir() + QStringLiteral("/50% Vidéos 日本 %(id)s");
        QVERIFY(QDir().mkpath(folder));
        QImage thumb(16, 9, QImage::Format_RGB32);
        thumb.fill(Qt::red);
        QVERIFY(thumb.save(folder + QStringLiteral("/Clip ü [abcDEF12345].png")));
        h.default_attempt(
            QStringLiteral("for a; do [ \"$prev\" = -o ] && out=$a; prev=$a; done\n"
                           "f=\"${out%?%(title)s*}/Clip ü [abcDEF12345].mp4\"\n"
                           "echo \"[download] Destination: $f\"\n"
                           ": > \"$f\"\n"));
        h.form().set_link(LINK);
        h.settings().out_dir() = folder;
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QVERIFY(h.call_args(1).contains(
            native(folder + QStringLiteral("/%(title)s [%(id)s].%(ext)s"))));
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        QCOMPARE(h.gallery().count(), 1);
        QCOMPARE(h.card<QLabel>(0, "title")->toolTip(),
                 native(folder + QStringLiteral("/Clip ü [abcDEF12345].mp4")));
        QVERIFY(!h.card<QLabel>(0, "image")->pixmap().isNull());
    }

    // ---- tools -------------------------------------------------------------------------------

    // Ten megabytes without a line break, with the log pane open: one whole line, and the
    // listing ends as usual.
    void ten_megabytes_without_a_line_break() {
        Harness h;
        h.default_attempt(QStringLiteral("head -c 10485760 /dev/zero | tr '\\0' x\nexit 0\n"));
        h.click("btn_log");
        h.form().set_link(LINK);
        QElapsedTimer took;
        took.start();
        h.click("btn_list");
        QVERIFY(h.wait_idle(120000));
        QCOMPARE(h.status().text(), QStringLiteral("Done"));
        QCOMPARE(h.log().lines().size(), 1);
        QCOMPARE(h.log().lines()[0].size(), 10485760);
        qInfo("10 MB line: %lld ms", static_cast<long long>(took.elapsed()));
    }

    // Random bytes with line breaks among them: every line arrives, bytes that are no UTF-8 as
    // U+FFFD, and reading goes on to the tool's last line and its exit code. On Windows a tool
    // writes in the ANSI code page (yt-dlp.exe does, told nothing else), and each line is read in
    // it: there the same bytes are the code page's characters.
    void flood_of_undecodable_bytes() {
        Harness h;
        h.default_attempt(
            QStringLiteral("printf 'a\\377\\376b \\303\\251 \\342\\202\\n'\n"
                           "head -c 3000000 /dev/urandom\n"
                           "printf '\\nEND\\n'\nexit 2\n"));
        h.form().set_link(LINK);
        h.click("btn_list");
        QVERIFY(h.wait_idle(60000));
        QCOMPARE(h.status().text(), QStringLiteral("Error (exit 2)"));
#ifdef Q_OS_WIN
        const QString first = QString::fromLocal8Bit("a\377\376b \303\251 \342\202");
#else
        const QString first = QStringLiteral("a\uFFFD\uFFFDb é \uFFFD");
#endif
        QCOMPARE(h.log().lines().first(), first);
        QCOMPARE(h.log().lines().last(), QStringLiteral("END"));
        QVERIFY(h.log().lines().size() > 1000);
        QVERIFY(idle_buttons(h));
    }

    void tool_ended_by_a_signal() {
#ifdef Q_OS_WIN
        QSKIP(
            "POSIX only: Windows has no signals; a tool that ends abnormally there has an exit "
            "code, which the other tests cover");
#endif
        {
            Harness h;
            h.default_attempt(QStringLiteral("echo listing\nkill -KILL $$\n"));
            h.form().set_link(LINK);
            h.click("btn_list");
            QVERIFY(h.wait_idle());
            QCOMPARE(h.status().text(), QStringLiteral("Error (exit -9)"));
        }
        {
            Harness h;
            h.attempt(1, QStringLiteral("kill -SEGV $$\n"));
            h.attempt(2, QStringLiteral("exit 0\n"));
            h.form().set_link(LINK);
            h.click("btn_download");
            QVERIFY(h.wait_idle());
            QVERIFY(h.log().lines().contains(QStringLiteral("Attempt 1 failed (exit -11)…")));
            QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        }
    }

    // A tool that never ends, alone or with a child that would outlive it, as yt-dlp starts
    // ffmpeg: Cancel ends every one of them and the window gets back to idle.
    void cancel_ends_a_tool_that_never_ends_and_its_children() {
        struct Case {
            const char* what;
            QString shell;
            QString status;  // after the job's end
        };
        const Case cases[] = {
            {"a tool that never ends",
             QStringLiteral("echo $$ >> \"$FAKE_YTDLP_PLAN/pids\"\necho running\n"
                            "while :; do sleep 1; done\n"),
             QStringLiteral("Canceled")},
            {"a tool waiting for its child",
             QStringLiteral(
                 "echo $$ >> \"$FAKE_YTDLP_PLAN/pids\"\n"
                 "sleep 300 & echo $! >> \"$FAKE_YTDLP_PLAN/pids\"\necho running\nwait\n"),
             QStringLiteral("Canceled")},
            {"a child writing elsewhere",
             QStringLiteral("echo $$ >> \"$FAKE_YTDLP_PLAN/pids\"\n"
                            "sleep 300 >/dev/null 2>&1 & echo $! >> \"$FAKE_YTDLP_PLAN/pids\"\n"
                            "echo running\nwait\n"),
             QStringLiteral("Canceled")},
            // The tool itself has ended with 0: the attempt succeeds once its output ends.
            {"a tool that ended, its child holding the output",
             QStringLiteral("echo $$ >> \"$FAKE_YTDLP_PLAN/pids\"\n"
                            "sleep 300 & echo $! >> \"$FAKE_YTDLP_PLAN/pids\"\necho running\n"
                            "exit 0\n"),
             QStringLiteral("✅ Done")},
        };
        for (const Case& c : cases) {
            Harness h;
            h.default_attempt(c.shell);
            h.form().set_link(LINK);
            h.click("btn_download");
            QTRY_VERIFY_WITH_TIMEOUT(h.log().lines().contains(QStringLiteral("running")), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(h.jobs().tool_running(), 10000);
            // Where the tool ends by itself, Cancel comes after its end (its pid is the first).
            if (c.status != QStringLiteral("Canceled")) {
                QTRY_VERIFY_WITH_TIMEOUT(!recorded_pids(h).isEmpty(), 10000);
                const long tool = recorded_pids(h).first();
                QTRY_VERIFY_WITH_TIMEOUT(process_gone(tool), 10000);
            }
            h.click("btn_cancel");
            QVERIFY2(h.wait_idle(10000), c.what);
            QCOMPARE(h.status().text(), c.status);
            QCOMPARE(h.calls(), 1);
            QVERIFY(idle_buttons(h));
            QVERIFY(!h.jobs().tool_running());
            QCOMPARE(survivors(h), QString());
        }
    }

    // Cancel pressed while the window is still busy with what the job posted before: the
    // report of the last failed attempt comes after Cancel, yet the status stays "Canceled".
    void cancel_behind_a_pending_retry_report() {
        Harness h;
        h.attempt(1, QStringLiteral("while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; done\n"
                                    "exit 1\n"));
        h.attempt(2, QStringLiteral("sleep 60 & echo $! >> \"$FAKE_YTDLP_PLAN/pids\"\n"
                                    ": > \"$FAKE_YTDLP_PLAN/started_2\"\nwait\n"));
        h.form().set_link(LINK);
        h.click("btn_download");
        QTRY_VERIFY_WITH_TIMEOUT(h.commands().running() && h.jobs().tool_running(), 10000);
        QFile go(h.plan_dir() + QStringLiteral("/go"));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        // The UI thread stays busy, handling no event, until attempt 2 runs: the failure line
        // and the retry report of attempt 1 are then still waiting.
        QElapsedTimer busy;
        busy.start();
        while (!QFile::exists(h.plan_dir() + QStringLiteral("/started_2")) &&
               busy.elapsed() < 10000)
            QThread::msleep(5);
        QVERIFY(h.jobs().tool_running());
        h.click("btn_cancel");
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("Canceled"));
        QCOMPARE(h.log().lines().last(),
                 QStringLiteral("Attempt 2 failed (exit %1)…").arg(orbek::test::canceled_exit()));
        QVERIFY(h.log().lines().contains(QStringLiteral("Attempt 1 failed (exit 1)…")));
        QVERIFY(idle_buttons(h));
        QCOMPARE(survivors(h), QString());
    }

    // Start and Cancel at random moments, downloads and listings mixed, with tools that fail,
    // die by a signal or hang with a child. Each cycle must end with the window idle and
    // consistent, its process slot empty and no tool process left.
    void cancel_storm() {
        const int cycles = qEnvironmentVariableIsSet("ORBEK_STORM_CYCLES")
                               ? qEnvironmentVariableIntValue("ORBEK_STORM_CYCLES")
                               : 200;
        const quint32 seed = qEnvironmentVariableIsSet("ORBEK_STORM_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("ORBEK_STORM_SEED"))
                                 : 1;
        QRandomGenerator rng(seed);
        Harness h;
        JobRequests& requests = h.part<JobRequests>();
        // The tool's way out follows from its pid, divided by 4 first: Windows pids are
        // multiples of 4.
        h.default_attempt(
            QStringLiteral("echo $$ >> \"$FAKE_YTDLP_PLAN/pids\"\n"
                           "echo '[download]  10.0% of 1MiB'\n"
                           "case $(( $$ / 4 % 4 )) in\n"
                           "  0) exit 1 ;;\n"
                           "  1) kill -KILL $$ ;;\n"
                           "  *) sleep 60 & echo $! >> \"$FAKE_YTDLP_PLAN/pids\"; wait ;;\n"
                           "esac\n"));
        h.form().set_link(LINK);
        // A canceled job's lines that were still queued never bring back "Downloading…".
        const QStringList download_ends = {QStringLiteral("Canceled"),
                                           QStringLiteral("❌ All attempts failed")};
        QElapsedTimer took;
        took.start();
        for (int i = 0; i < cycles; ++i) {
            const QString where = QStringLiteral("seed %1, cycle %2").arg(seed).arg(i);
            const qsizetype log_start = h.log().lines().size();
            const int calls_before = h.calls();
            const bool listing = rng.bounded(4) == 0;
            // Some downloads get others queued behind them (or started, if it has ended).
            const int queued = !listing && rng.bounded(4) == 0 ? 1 + int(rng.bounded(2)) : 0;
            QVERIFY2(idle_buttons(h), qPrintable(where));
            h.click(listing ? "btn_list" : "btn_download");
            for (int q = 0; q < queued; ++q) {
                QTest::qWait(int(rng.bounded(10)));
                h.click("btn_download");
            }
            QTest::qWait(int(rng.bounded(30)));
            // A Cancel that finds no tool running does nothing but empty the queue; press it
            // until the jobs end.
            QElapsedTimer cycle;
            cycle.start();
            while ((h.jobs().state() != JobController::State::Idle || requests.waiting() > 0) &&
                   cycle.elapsed() < 20000) {
                h.click("btn_cancel");
                QTest::qWait(1 + int(rng.bounded(5)));
            }
            QVERIFY2(h.jobs().state() == JobController::State::Idle && requests.waiting() == 0,
                     qPrintable(where + QStringLiteral(": the job did not end")));
            QVERIFY2(h.status().waiting().isEmpty(), qPrintable(where));

            const QString status = h.status().text();
            QVERIFY2(idle_buttons(h), qPrintable(where));
            QVERIFY2(!h.jobs().tool_running(), qPrintable(where));
            const QStringList log = h.log().lines().mid(log_start);
            if (listing) {
                QVERIFY2(status.startsWith(QStringLiteral("Error (exit ")),
                         qPrintable(where + QStringLiteral(": ") + status));
            } else {
                QVERIFY2(download_ends.contains(status),
                         qPrintable(where + QStringLiteral(": ") + status));
                // The canceled attempt k's failure line ends the log, and attempt k + 1 never
                // ran. Lines of earlier attempts may still have been waiting when Cancel came,
                // so they can follow its line in the log.
                // (With a queue, several jobs share the cycle's log.)
                if (queued == 0 && log.contains(QStringLiteral("[User] Cancel requested."))) {
                    static const QRegularExpression failure(
                        QStringLiteral("^Attempt (\\d+) failed \\(exit -?\\d+\\)…$"));
                    const QRegularExpressionMatch m = failure.match(log.last());
                    QVERIFY2(m.hasMatch(),
                             qPrintable(where + QStringLiteral(": ") + short_lines(log)));
                    const int k = m.captured(1).toInt();
                    QVERIFY2(!log.join(u'\n').contains(QStringLiteral("[Attempt %1/").arg(k + 1)),
                             qPrintable(where + QStringLiteral(": ") + short_lines(log)));
                    // A tool canceled while it starts may not have counted its call yet.
                    QVERIFY2(h.calls() - calls_before <= k, qPrintable(where));
                }
            }
            const QString left = survivors(h);
            QVERIFY2(left.isEmpty(),
                     qPrintable(where + QStringLiteral(": still running: ") + left));
        }
        qInfo("%d cycles in %lld ms (seed %u)", cycles, static_cast<long long>(took.elapsed()),
              seed);
    }
};

QTEST_MAIN(FaultsTest)
#include "faults_test.moc"
