// A playlist link through the whole window with the fake tools: pasted and Download pressed, the
// dialog, the entries chosen, each one its own download in the Downloads list and its own card in
// the playlist's folder; paused, resumed from the partial file, and kept over a restart. With the
// default settings, a video link (in a playlist or not) is downloaded as it always was.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "harness.h"
#include "playlist/playlist_dialog.h"
#include "playlist/playlist_model.h"
#include "queue/download_queue.h"
#include "queue/downloads_pane.h"
#include "queue_probe.h"
#include "window/playlist_flow.h"

using namespace orbek;
using orbek::test::act;
using orbek::test::Harness;
using orbek::test::links;
using orbek::test::native;
using orbek::test::queue;
using orbek::test::states;

namespace {

using State = DownloadQueue::State;

const QString PLAYLIST = QStringLiteral("https://www.youtube.com/playlist?list=PLthree");
// The fake's listing: entries 1 to 3 of a playlist named so that its folder name is made safe.
const QByteArray LISTING = "count=3\ntitle=Live: Songs?\n";
const QString FOLDER = QStringLiteral("Live_-_Songs");

QString entry_link(int n) {
    return QStringLiteral("https://www.youtube.com/watch?v=e%1").arg(n, 10, 10, QLatin1Char('0'));
}

QString entry_file(Harness& h, int n) {
    return h.out_dir() + u'/' + FOLDER +
           QStringLiteral("/Entry %1 [e%2].mp4").arg(n).arg(n, 10, 10, QLatin1Char('0'));
}

void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString read_all(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<none>");
    return QString::fromUtf8(f.readAll());
}

// A download that names its file, writes it and ends well.
QString downloads(const QString& file) {
    return QStringLiteral("echo '[download] Destination: %1'\necho data > '%1'\nexit 0\n")
        .arg(file);
}

// yt-dlp's way with a partial file: it goes on from one that is there, else starts one; it then
// marks its call as under way and runs until ended, or until the test says go.
QString partial_download(const QString& part, const QString& file) {
    return QStringLiteral(
               "f='%1'\n"
               "echo '[download] Destination: %2'\n"
               "if [ -e \"$f\" ]; then echo \"[download] Resuming download at byte 6\"; "
               "echo more >> \"$f\"; else echo first > \"$f\"; fi\n"
               ": > \"$FAKE_YTDLP_PLAN/up_$n\"\n"
               "echo '[download]  40.0% of 10.00MiB at  1.00MiB/s ETA 00:06'\n"
               "while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; done\n"
               "exit 0\n")
        .arg(part, file);
}

const QString HANG = QStringLiteral(": > \"$FAKE_YTDLP_PLAN/up_$n\"\nsleep 30 &\nwait\n");

bool started(Harness& h, int n) {
    return QFile::exists(h.plan_dir() + QStringLiteral("/up_%1").arg(n)) && h.jobs().tool_running();
}

// The link pasted, Download pressed, the listing awaited, entry 2 left out and the dialog's
// Download pressed: entries 1 and 3 are queued.
void choose_two_of_three(Harness& h) {
    write(h.plan_dir() + QStringLiteral("/listing"), LISTING);
    h.window().show();
    h.form().set_link(PLAYLIST);
    h.click("btn_download");
    PlaylistFlow& flow = h.part<PlaylistFlow>();
    QVERIFY(flow.dialog());
    QVERIFY(QTest::qWaitFor([&] { return flow.dialog() && !flow.dialog()->listing(); }, 20000));
    PlaylistDialog& dialog = *flow.dialog();
    QCOMPARE(dialog.model().rowCount(), 3);
    QCOMPARE(dialog.folder_name(), FOLDER);
    QCOMPARE(h.calls(), 1);  // the listing, nothing downloaded yet
    // Entry 2 left out with the keyboard, as a user would.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("playlistEntries"));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("playlistChosen"))->text(),
             QStringLiteral("2 of 3 chosen · 0:06"));
    dialog.findChild<QPushButton*>(QStringLiteral("playlistDownload"))->click();
    QTRY_VERIFY(!flow.dialog());
}

}  // namespace

class PlaylistWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The two chosen run one after the other in the list's order, each into the playlist's
    // folder with the options of a download of its own, and each ends with its own card.
    void two_chosen_entries_download_in_order_each_with_its_card() {
        Harness h;
        h.attempt(2, QStringLiteral(": > \"$FAKE_YTDLP_PLAN/up_$n\"\n"
                                    "while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; "
                                    "done\n") +
                         downloads(entry_file(h, 1)));
        h.attempt(3, downloads(entry_file(h, 3)));
        choose_two_of_three(h);
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 2), 10000);
        QCOMPARE(links(h), (QStringList{entry_link(1), entry_link(3)}));
        QCOMPARE(states(h), (QList<State>{State::Running, State::Waiting}));
        QVERIFY(h.part<DownloadsPane>().isVisible());
        QCOMPARE(h.status().waiting(), QStringLiteral("1 waiting"));
        QCOMPARE(queue(h).data(queue(h).index(1)).toString(), QStringLiteral("Entry 3"));
        write(h.plan_dir() + QStringLiteral("/go"), {});

        QTRY_COMPARE_WITH_TIMEOUT(h.calls(), 3, 15000);
        QVERIFY(h.wait_idle());
        QTRY_COMPARE(queue(h).count(), 0);
        // Each its whole ladder's first attempt, as a download of its own link would have.
        const QString folder = native(h.out_dir() + u'/' + FOLDER);
        for (const auto& [call, entry] : {std::pair{2, 1}, std::pair{3, 3}}) {
            const QStringList args = h.call_args(call);
            QCOMPARE(args.last(), entry_link(entry));
            QStringList expected;
            const auto ladder =
                h.edition().build_attempts(h.settings(), entry_link(entry), folder).attempts;
            for (std::size_t i = 1; i < ladder[0].size(); ++i)
                expected << QString::fromStdString(ladder[0][i]);
            expected << QStringLiteral("--") << entry_link(entry);
            QCOMPARE(args, expected);
        }
        QCOMPARE(h.gallery().count(), 2);
        // In the order they ended.
        QCOMPARE(h.card<QLabel>(0, "title")->toolTip(), native(entry_file(h, 1)));
        QCOMPARE(h.card<QLabel>(1, "title")->toolTip(), native(entry_file(h, 3)));
        QCOMPARE(QDir(h.out_dir() + u'/' + FOLDER).entryList(QDir::Files, QDir::Name),
                 (QStringList{QFileInfo(entry_file(h, 1)).fileName(),
                              QFileInfo(entry_file(h, 3)).fileName()}));
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
    }

    // Paused, the entry keeps its partial file and the next one starts; resumed, it goes on from
    // that file. With Remember on, a restart brings both back paused, starting nothing, and the
    // resume after it goes on from the file again, still in the playlist's folder.
    void paused_resumed_and_kept_over_a_restart() {
        Harness h;
        h.window().findChild<QAction*>(QStringLiteral("item_remember"))->trigger();
        QVERIFY(h.settings().remember());
        const QString part = entry_file(h, 1) + QStringLiteral(".part");
        h.attempt(2, partial_download(part, entry_file(h, 1)));
        h.attempt(3, HANG);
        h.attempt(4, partial_download(part, entry_file(h, 1)));
        h.attempt(5, partial_download(part, entry_file(h, 1)));
        choose_two_of_three(h);
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 2), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(queue(h).at(0).percent, 40.0, 10000);

        act(h, 0, "btn_item_pause");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 3), 15000);
        QCOMPARE(h.call_args(3).last(), entry_link(3));
        QCOMPARE(states(h), (QList<State>{State::Paused, State::Running}));
        QCOMPARE(read_all(part), QStringLiteral("first\n"));

        // Resumed, it goes next: as soon as entry 3 is paused.
        act(h, 0, "btn_item_pause");
        act(h, 1, "btn_item_pause");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 4), 15000);
        QCOMPARE(h.call_args(4), h.call_args(2));
        QTRY_COMPARE_WITH_TIMEOUT(read_all(part), QStringLiteral("first\nmore\n"), 10000);
        // The tool's line reaches the log after the file it appended to: waited for as well.
        QTRY_VERIFY_WITH_TIMEOUT(
            h.log().lines().contains(QStringLiteral("[download] Resuming download at byte 6")),
            10000);

        h.click("btn_pause_all");
        QVERIFY(h.wait_idle());
        h.start_again();
        QCOMPARE(links(h), (QStringList{entry_link(1), entry_link(3)}));
        QCOMPARE(states(h), (QList<State>{State::Paused, State::Paused}));
        QCOMPARE(queue(h).at(0).folder, FOLDER);
        QCOMPARE(queue(h).at(1).folder, FOLDER);
        QTest::qWait(200);
        QCOMPARE(h.calls(), 4);
        QVERIFY(!h.jobs().tool_running());

        act(h, 0, "btn_item_pause");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 5), 15000);
        QCOMPARE(h.call_args(5), h.call_args(2));
        QTRY_COMPARE_WITH_TIMEOUT(read_all(part), QStringLiteral("first\nmore\nmore\n"), 10000);
        for (const QString& arg : h.call_args(5))
            QVERIFY(arg != QLatin1String("--force-overwrites") &&
                    arg != QLatin1String("--no-part"));
        write(h.plan_dir() + QStringLiteral("/go"), {});
        QTRY_COMPARE_WITH_TIMEOUT(links(h), QStringList{entry_link(3)}, 15000);
        QCOMPARE(states(h), QList<State>{State::Paused});
    }

    // With the default settings, a video link and a watch link in a playlist (its list
    // stripped) are downloaded at once, as always: no listing, no box, no dialog, no list.
    void default_settings_download_video_links_as_before() {
        const struct {
            QString link;
            QString handed;
        } cases[] = {
            {QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"),
             QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345")},
            {QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345&list=PLthree&index=2"),
             QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345")},
        };
        for (const auto& c : cases) {
            Harness h;
            write(h.plan_dir() + QStringLiteral("/listing"), LISTING);
            h.default_attempt(QStringLiteral("exit 0\n"));
            QVERIFY(h.settings().strip_playlist().get());
            h.window().show();
            h.form().set_link(c.link);
            h.click("btn_download");
            QVERIFY(!h.part<PlaylistFlow>().dialog());
            QVERIFY(h.wait_idle());
            QCOMPARE(h.calls(), 1);
            QStringList expected;
            const auto ladder =
                h.edition().build_attempts(h.settings(), c.link, native(h.out_dir()));
            QCOMPARE(QString::fromStdString(ladder.cleaned_link), c.handed);
            for (std::size_t i = 1; i < ladder.attempts[0].size(); ++i)
                expected << QString::fromStdString(ladder.attempts[0][i]);
            expected << QStringLiteral("--") << c.handed;
            QCOMPARE(h.call_args(1), expected);
            QVERIFY(h.boxes().empty() || h.boxes()[0].title == QStringLiteral("Saved"));
            QVERIFY(!h.part<DownloadsPane>().isVisible());
            QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        }
    }
};

QTEST_MAIN(PlaylistWindowTest)
#include "playlist_window_test.moc"
