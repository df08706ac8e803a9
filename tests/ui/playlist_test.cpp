// Playlist links against the fake yt-dlp's flat listings: which links are taken, the listing's
// command, the dialog filling while the tool lists, the choice, and the listing's faults.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTreeView>
#include <algorithm>

#include "harness.h"
#include "playlist/playlist_dialog.h"
#include "playlist/playlist_lister.h"
#include "playlist/playlist_model.h"
#include "playlist_listing.h"
#include "tool_locations.h"
#include "window/job_requests.h"
#include "window/playlist_flow.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

const QString PLAYLIST = QStringLiteral("https://www.youtube.com/playlist?list=PLfake");
// Names both a video and the playlist it sits in, so the strip setting or the question box has to
// decide which of the two is meant.
const QString WATCH_IN_LIST =
    QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLfake&index=2");

// Replaces the file's contents; an empty text still creates the file. A failed QVERIFY marks the
// test as failed but returns only from this helper, so the calling test runs on.
void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// The fake yt-dlp's flat listing: settings as name=value lines, and lines before and after.
void plan_listing(Harness& h, const QByteArray& settings, const QByteArray& head = {},
                  const QByteArray& tail = {}) {
    // The three files are separate so that a test can mix generated entries with literal lines.
    // The head and tail files are written only when there is something in them.
    write(h.plan_dir() + QStringLiteral("/listing"), settings);
    if (!head.isEmpty()) write(h.plan_dir() + QStringLiteral("/listing_head"), head);
    if (!tail.isEmpty()) write(h.plan_dir() + QStringLiteral("/listing_tail"), tail);
}

// What the queue callback last received. The call count tells "never called" from "called with no
// links", which the empty vector alone could not.
struct Queued {
    std::vector<QueuedLink> links;
    QString subfolder;
    int calls = 0;
};

// A flow of the window's settings and edition whose queue records what it would queue.
struct Flow {
    // The accept value is what the callback returns to the flow: true for a queue that takes the
    // links, false for one that refuses them. The callback holds a pointer to this object, so a
    // Flow must stay where it was built.
    explicit Flow(Harness& h, bool accept = true)
        : flow(h.settings(), h.edition(), &h.window(),
               [this, accept](const std::vector<QueuedLink>& links, const QString& subfolder) {
                   queued.links = links;
                   queued.subfolder = subfolder;
                   ++queued.calls;
                   return accept;
               }) {}
    // The QVERIFY macros return from a void function and cannot be used in one that returns a
    // reference, so a missing dialog ends the whole run through qFatal. Where the dialog may
    // rightly be absent, tests ask flow.dialog() instead.
    PlaylistDialog& dialog() {
        if (!flow.dialog()) qFatal("no playlist dialog is open");
        return *flow.dialog();
    }
    // Finds a dialog child by type and object name. A wrong name or type stops the run with the
    // name in the message, rather than handing a null pointer to the caller.
    template <class W>
    W* part(const char* name) {
        auto* w = dialog().findChild<W*>(QLatin1String(name));
        if (!w) qFatal("the dialog has no %s", name);
        return w;
    }
    QString status() { return part<QLabel>("playlistStatus")->text(); }
    QString chosen() { return part<QLabel>("playlistChosen")->text(); }
    // Runs the event loop until the dialog exists and no longer lists, for at most 20 seconds. It
    // asks flow.dialog() first because dialog() would abort when there is none. False means the
    // time ran out, so callers wrap it in QVERIFY. A listing that failed counts as ended too.
    bool wait_listed() {
        return QTest::qWaitFor([this] { return flow.dialog() && !flow.dialog()->listing(); },
                               20000);
    }
    // Declared before the flow so that it is built first and destroyed last: the flow's callback
    // writes into it.
    Queued queued;
    PlaylistFlow flow;
};

// Gives an empty string when the widget has no accessible interface, so a comparison with the
// wanted name fails instead of crashing.
QString accessible_name(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The texts a screen reader gets from the view's cells, row by row.
QStringList cell_texts(QTreeView* view) {
    QStringList texts;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = a ? a->tableInterface() : nullptr;
    if (!table) return texts;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (QAccessibleInterface* cell = table->cellAt(r, c))
                texts << cell->text(QAccessible::Name);
    return texts;
}

}  // namespace

// QTest runs each private slot as a test of its own. Each builds its own Harness, and declares it
// before the Flow or dialog that uses it, so that the user of the window and settings is destroyed
// first.
class PlaylistTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Tells "taken" from "listed": take() returns true when the flow has dealt with the link, even
    // if no dialog opens. Closing the box is such a case, taken but not listed, while choosing the
    // single video returns false and leaves the link to the caller.
    void takes_playlist_links_and_asks_for_a_video_in_one() {
        struct Case {
            const char* what;
            QString link;
            bool strip;
            // 0 stands for this video, 1 for the playlist and -1 for a box that is closed without
            // an answer.
            int answer;  // queued for the box; -2: none asked
            bool taken;
            bool listed;
        };
        const Case cases[] = {
            {"a video is not taken", QStringLiteral("https://youtu.be/dQw4w9WgXcQ"), false, -2,
             false, false},
            {"another site is not taken", QStringLiteral("https://example.com/playlist?list=x"),
             false, -2, false, false},
            {"a playlist is listed, stripping or not", PLAYLIST, true, -2, true, true},
            {"a channel's videos", QStringLiteral("https://www.youtube.com/@someone/videos"), true,
             -2, true, true},
            {"stripping on: a video in a playlist is the video, no box", WATCH_IN_LIST, true, -2,
             false, false},
            {"stripping off: this video", WATCH_IN_LIST, false, 0, false, false},
            {"stripping off: the playlist", WATCH_IN_LIST, false, 1, true, true},
            {"stripping off: the box closed, nothing happens", WATCH_IN_LIST, false, -1, true,
             false},
        };
        for (const Case& c : cases) {
            Harness h;
            plan_listing(h, "count=2\n");
            h.settings().strip_playlist().set(c.strip);
            // For -1 nothing is queued, and the box then counts as closed. For -2 no box may
            // appear at all, which is checked below.
            if (c.answer >= 0) dialogs::testing::queue_answer(c.answer);
            Flow f(h);
            QCOMPARE(f.flow.take(c.link), c.taken);
            const bool asked = !h.boxes().empty();
            // An answer of -1 still expects a box; only -2 expects none. The case's description
            // goes into the message because the loop runs all cases inside one test function.
            QVERIFY2(asked == (c.answer != -2), c.what);
            if (asked) {
                QCOMPARE(h.boxes().size(), std::size_t(1));
                QCOMPARE(h.boxes()[0].kind, dialogs::Kind::Question);
            }
            QVERIFY2(bool(f.flow.dialog()) == c.listed, c.what);
            if (c.listed) {
                QVERIFY(f.wait_listed());
                QCOMPARE(f.dialog().model().rowCount(), 2);
            } else {
                // Without a dialog the tool must not have been run either.
                QCOMPARE(h.calls(), 0);
            }
        }
    }

    void the_listing_command_keeps_the_playlist_and_has_the_list_formats_cookies() {
        Harness h;
        plan_listing(h, "count=1\n");
        h.settings().cookies_txt().set(h.home() + QStringLiteral("/cookies.txt"));
        Flow f(h);
        // The link is untidy on purpose: the expected command has it without the outer spaces and
        // with www in place of music, while the index parameter stays.
        QVERIFY(
            f.flow.take(QStringLiteral("  https://music.youtube.com/playlist?list=PLx&index=3 ")));
        QVERIFY(f.wait_listed());
        QStringList expected;
        // Built with the same function the program offers, so this checks that the cookie
        // arguments are passed on and come first, not what they contain.
        for (const std::string& a : list_cookie_args(h.edition(), h.settings()))
            expected << QString::fromStdString(a);
        // The "--" ends the options, so the link after it cannot be read as one.
        expected << QStringLiteral("--flat-playlist") << QStringLiteral("--print")
                 << QString::fromLatin1(LISTING_TEMPLATE.data(), int(LISTING_TEMPLATE.size()))
                 << QStringLiteral("--")
                 << QStringLiteral("https://www.youtube.com/playlist?list=PLx&index=3");
        QCOMPARE(h.call_args(1), expected);
        // Five arguments are appended above whatever the cookies give, so more than five proves
        // that the cookie part is not empty. Without this check the comparison would also pass if
        // cookies were missing on both sides.
        QVERIFY(!expected.isEmpty() && expected.size() > 5);  // the cookies are there
    }

    // The link still counts as taken: the error box is the whole answer, and the caller has
    // nothing left to do with it.
    void without_yt_dlp_a_playlist_link_says_so_and_lists_nothing() {
        Harness h(orbek::test::HarnessOptions{.with_yt_dlp = false});
        Flow f(h);
        QVERIFY(f.flow.take(PLAYLIST));
        QVERIFY(!f.flow.dialog());
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].text,
                 QStringLiteral("yt-dlp.exe not found:\n") + h.tool(QStringLiteral("yt-dlp.exe")));
    }

    void fills_while_listing_then_queues_the_chosen_in_order_into_the_folder() {
        // With count=0 the rows come only from the three literal lines, and hang=1 keeps the tool
        // running after them, so the state in mid-listing can be checked without a race. Only the
        // first line carries the playlist's count.
        Harness h;
        // Two entries, then the tool waits: the dialog shows them while it still lists.
        plan_listing(
            h, "count=0\nhang=1\n",
            R"({"playlist_index": 1, "id": "aaaaaaaaaaa", "title": "First", "duration": 61, "ie_key": "Youtube", "playlist_title": "Die Beste: Liste?", "playlist_count": 40})"
            "\n"
            R"({"playlist_index": 2, "id": "bbbbbbbbbbb", "title": "[Private video]", "ie_key": "Youtube", "playlist_title": "Die Beste: Liste?"})"
            "\n"
            R"({"playlist_index": 3, "id": "ccccccccccc", "title": "Third", "duration": 3600, "ie_key": "Youtube", "playlist_title": "Die Beste: Liste?"})"
            "\n");
        Flow f(h);
        QVERIFY(f.flow.take(PLAYLIST));
        QTRY_COMPARE_WITH_TIMEOUT(f.dialog().model().rowCount(), 3, 20000);
        QVERIFY(f.dialog().listing());
        // yt-dlp said how many to expect.
        QCOMPARE(f.status(), QStringLiteral("Listing the playlist… 3 of 40 entries"));
        // Two entries are already chosen here, so it is the running listing that keeps the button
        // disabled.
        QVERIFY(!f.part<QPushButton>("playlistDownload")->isEnabled());
        // The private entry is greyed (not enabled), not chosen, and says yt-dlp's words.
        PlaylistModel& m = f.dialog().model();
        QCOMPARE(m.flags(m.index(1, 0)) & Qt::ItemIsEnabled, Qt::ItemFlags{});
        QCOMPARE(m.data(m.index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(m.data(m.index(1, PlaylistModel::TITLE), Qt::DisplayRole).toString(),
                 QStringLiteral("[Private video]"));
        // The private entry is in neither number, though the status above counts it among its 3.
        // The time is 61 + 3600 = 3661 seconds, which reads 1:01:01.
        QCOMPARE(f.chosen(), QStringLiteral("2 of 2 chosen · 1:01:01"));
        // The folder's name is made fit for a file system: spaces become underscores, the colon
        // becomes a dash and the question mark is dropped.
        QCOMPARE(f.part<QCheckBox>("playlistInFolder")->text(),
                 QStringLiteral("Save into a folder named after the playlist (Die_Beste_-_Liste)"));
        // A private entry cannot be chosen.
        QVERIFY(!m.setData(m.index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(m.chosen_count(), 2);

        // Everything about the unfinished listing has to be checked before this line. The file's
        // presence is the signal; it has no contents.
        write(h.plan_dir() + QStringLiteral("/release"), "");  // the tool ends its listing
        QVERIFY(f.wait_listed());
        // The title appears here as the playlist gives it, not in its folder form, and the
        // expected total of 40 is gone once the real number is known.
        QCOMPARE(f.status(), QStringLiteral("3 entries in “Die Beste: Liste?”."));
        QVERIFY(f.part<QPushButton>("playlistDownload")->isEnabled());
        f.part<QPushButton>("playlistDownload")->click();
        QCOMPARE(f.queued.calls, 1);
        QCOMPARE(f.queued.subfolder, QStringLiteral("Die_Beste_-_Liste"));
        // The private entry between the two is left out and the others keep the playlist's order.
        QCOMPARE(f.queued.links.size(), std::size_t(2));
        QCOMPARE(f.queued.links[0].link,
                 QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa"));
        QCOMPARE(f.queued.links[0].title, QStringLiteral("First"));
        QCOMPARE(f.queued.links[1].link,
                 QStringLiteral("https://www.youtube.com/watch?v=ccccccccccc"));
        QTRY_VERIFY(!f.flow.dialog());  // closed once queued
    }

    void filter_select_none_all_and_the_folder_box() {
        Harness h;
        // The generated entries are titled "Entry 1" to "Entry 12", which the filters below rely
        // on.
        plan_listing(h, "count=12\ntitle=Twelve\n");
        Flow f(h);
        QVERIFY(f.flow.take(PLAYLIST));
        QVERIFY(f.wait_listed());
        QCOMPARE(f.status(), QStringLiteral("12 entries in “Twelve”."));
        // Entries 1..12 last 2..13 seconds.
        QCOMPARE(f.chosen(), QStringLiteral("12 of 12 chosen · 1:30"));
        // Lower case on purpose: the filter has to match "Entry" whatever the case.
        f.part<QLineEdit>("playlistFilter")->setText(QStringLiteral("entry 1"));
        auto* view = f.part<QTreeView>("playlistEntries");
        QCOMPARE(view->model()->rowCount(), 4);  // 1, 10, 11, 12
        // Enter in the filter goes to the entries, not to Download.
        f.part<QLineEdit>("playlistFilter")->setFocus();
        QTest::keyClick(f.part<QLineEdit>("playlistFilter"), Qt::Key_Return);
        QCOMPARE(f.queued.calls, 0);
        QVERIFY(f.flow.dialog() && f.dialog().isVisible());
        QCOMPARE(QApplication::focusWidget(), view);
        // Select None works on the rows the filter shows. Entries 1, 10, 11 and 12 last 2 + 11 +
        // 12 + 13 = 38 seconds, so 90 - 38 = 52 seconds remain for the 8 hidden entries, which
        // stay chosen.
        f.part<QPushButton>("playlistSelectNone")->click();
        QCOMPARE(f.chosen(), QStringLiteral("8 of 12 chosen · 0:52"));
        f.part<QLineEdit>("playlistFilter")->clear();
        QCOMPARE(view->model()->rowCount(), 12);
        // With no filter the same button clears every row, and the text then leaves out the time.
        f.part<QPushButton>("playlistSelectNone")->click();
        QCOMPARE(f.chosen(), QStringLiteral("0 of 12 chosen"));
        QVERIFY(!f.part<QPushButton>("playlistDownload")->isEnabled());
        f.part<QLineEdit>("playlistFilter")->setText(QStringLiteral("Entry 12"));
        // Select All follows the filter as well: only entry 12 is visible, and it lasts 13
        // seconds.
        f.part<QPushButton>("playlistSelectAll")->click();
        QCOMPARE(f.chosen(), QStringLiteral("1 of 12 chosen · 0:13"));
        // Space on the focused row chooses it as a click would.
        f.part<QLineEdit>("playlistFilter")->setText(QStringLiteral("Entry 3"));
        view->setFocus();
        // The index comes from the view's own model, the filtered one, where entry 3 is row 0. In
        // the dialog's full model that row would be entry 1.
        view->setCurrentIndex(view->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Space);
        // Entry 12, now hidden by the filter, stays chosen: 13 + 4 = 17 seconds.
        QCOMPARE(f.chosen(), QStringLiteral("2 of 12 chosen · 0:17"));
        f.part<QCheckBox>("playlistInFolder")->setChecked(false);
        f.part<QPushButton>("playlistDownload")->click();
        QCOMPARE(f.queued.subfolder, QString());
        QCOMPARE(f.queued.links.size(), std::size_t(2));
        // Entry 12 was chosen first, yet entry 3 comes first: links are queued in the playlist's
        // order, not in the order of choosing.
        QCOMPARE(f.queued.links[0].title, QStringLiteral("Entry 3"));
        QCOMPARE(f.queued.links[1].title, QStringLiteral("Entry 12"));
    }

    void a_refused_queue_keeps_the_dialog_open() {
        Harness h;
        plan_listing(h, "count=2\n");
        Flow f(h, false);
        QVERIFY(f.flow.take(PLAYLIST));
        QVERIFY(f.wait_listed());
        f.part<QPushButton>("playlistDownload")->click();
        QCOMPARE(f.queued.calls, 1);
        // Lets the event loop run for a while, so that a close put off until after the click would
        // show up. Checked straight after the click, the dialog could still be there only because
        // of the delay.
        QTest::qWait(50);
        QVERIFY(f.flow.dialog() && f.dialog().isVisible());
    }

    // Each case sets a planned output against the number of rows, the number chosen, the start of
    // the status text and whether Download is enabled. What arrived before a failure stays usable:
    // with 4 entries listed before the fault, all 4 are chosen and can be downloaded.
    void faults_of_the_listing() {
        struct Case {
            const char* what;
            QByteArray settings, head, tail;
            int rows;
            int chosen;
            QString status;  // its beginning
            bool download;
        };
        // Has neither a title nor a playlist title. In the last case it precedes one generated
        // entry, which makes two rows, and the status still names the list.
        const QByteArray untitled = R"({"id": "abcdefghijk", "ie_key": "Youtube"})"
                                    "\n";
        const Case cases[] = {
            {"no entries",
             "count=0\n",
             {},
             {},
             0,
             0,
             QStringLiteral("This playlist has no entries."),
             false},
            {"a failure halfway shows what came and why",
             "count=10\nfail_after=4\n",
             {},
             {},
             4,
             4,
             QStringLiteral("4 entries listed, but the listing did not end well: yt-dlp said: "
                            "Unable to download API page: HTTP Error 503: Service Unavailable"),
             true},
            {"nothing listed and the reason",
             "count=10\nfail_after=0\n",
             {},
             {},
             0,
             0,
             QStringLiteral("Nothing was listed. yt-dlp said: Unable to download API page"),
             false},
            {"exit 1 for an entry that failed: the entry greyed, the rest a good listing",
             "count=3\nexit_code=1\n",
             {},
             "ERROR: [youtube] e0000000002: Video unavailable. This video has been removed by "
             "the uploader\n",
             3,
             2,
             QStringLiteral("3 entries in “Fake list”."),
             true},
            {"an entry without a title",
             "count=1\n",
             untitled,
             {},
             2,
             2,
             QStringLiteral("2 entries in “Fake list”."),
             true},
        };
        for (const Case& c : cases) {
            Harness h;
            plan_listing(h, c.settings, c.head, c.tail);
            Flow f(h);
            QVERIFY(f.flow.take(PLAYLIST));
            QVERIFY(f.wait_listed());
            // Only the beginning is compared, so a case can leave out the end of a long message.
            // The failure text shows the case and the whole status.
            QVERIFY2(f.status().startsWith(c.status),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what), f.status())));
            QCOMPARE(f.dialog().model().rowCount(), c.rows);
            QCOMPARE(f.dialog().model().chosen_count(), c.chosen);
            QCOMPARE(f.part<QPushButton>("playlistDownload")->isEnabled(), c.download);
        }
        {
            // The failed entry says yt-dlp's words; the untitled one is named by its id.
            Harness h;
            // The untitled line comes first and takes row 0, so generated entry N is at row N: the
            // failed entry 2 is row 2.
            plan_listing(h, "count=3\nexit_code=1\n", untitled,
                         "ERROR: [youtube] e0000000002: Video unavailable. This video has been "
                         "removed by the uploader\n");
            Flow f(h);
            QVERIFY(f.flow.take(PLAYLIST));
            QVERIFY(f.wait_listed());
            PlaylistModel& m = f.dialog().model();
            QCOMPARE(m.data(m.index(0, PlaylistModel::TITLE), Qt::DisplayRole).toString(),
                     QStringLiteral("Untitled (abcdefghijk)"));
            // The error is matched to its entry by the id in the line. The row keeps its title and
            // adds the reason without the "ERROR: [youtube]" prefix and the id.
            QCOMPARE(m.data(m.index(2, PlaylistModel::TITLE), Qt::DisplayRole).toString(),
                     QStringLiteral("Entry 2 — Video unavailable. This video has been removed "
                                    "by the uploader"));
            f.part<QPushButton>("playlistDownload")->click();
            // Four rows less the failed one. A missing title does not keep an entry from being
            // queued, since its link is made from the id.
            QCOMPARE(f.queued.links.size(), std::size_t(3));
            QCOMPARE(f.queued.links[0].link,
                     QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
            QCOMPARE(f.queued.links[2].link,
                     QStringLiteral("https://www.youtube.com/watch?v=e0000000003"));
        }
    }

    void five_thousand_entries() {
        Harness h;
        plan_listing(h, "count=5000\n");
        Flow f(h);
        QVERIFY(f.flow.take(PLAYLIST));
        // The lister is a child of the dialog, which exists only after take(), so the spy cannot
        // be attached any earlier.
        QSignalSpy batches(f.dialog().findChild<PlaylistLister*>(),
                           &PlaylistLister::entriesArrived);
        QVERIFY(f.wait_listed());
        QCOMPARE(f.dialog().model().rowCount(), 5000);
        // The status groups its thousands, while the text of the chosen count checked next does
        // not.
        QCOMPARE(f.status(), QStringLiteral("5,000 entries in “Fake list”."));
        QVERIFY(f.chosen().startsWith(QStringLiteral("5000 of 5000 chosen · ")));
        // Handed over in batches, not an event a line.
        QVERIFY2(batches.count() < 1000, qPrintable(QString::number(batches.count())));
        auto* view = f.part<QTreeView>("playlistEntries");
        // No other title up to 5000 contains this text, so exactly one row is left.
        f.part<QLineEdit>("playlistFilter")->setText(QStringLiteral("Entry 4999"));
        QCOMPARE(view->model()->rowCount(), 1);
    }

    void cancel_ends_the_tool_at_once() {
        Harness h;
        plan_listing(h, "count=2\nhang=1\n");
        h.window();
        // Built here rather than through a flow, so that the test holds the dialog itself and can
        // still watch its lister after Cancel has hidden the dialog.
        PlaylistDialog dialog(&h.window(), {}, {});
        auto* lister = dialog.findChild<PlaylistLister*>();
        QSignalSpy ended(lister, &PlaylistLister::finished);
        // The program comes first and its listing arguments follow, in the form start() takes.
        std::vector<std::string> cmd{YT_DLP_PATH};
        for (const std::string& a : listing_arguments(PLAYLIST.toStdString())) cmd.push_back(a);
        dialog.start(cmd);
        dialog.open();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.model().rowCount(), 2, 20000);
        QVERIFY(dialog.listing());
        dialog.findChild<QPushButton*>(QStringLiteral("playlistCancel"))->click();
        // The dialog is hidden as soon as the click returns; the end of the tool is waited for
        // separately below.
        QVERIFY(!dialog.isVisible());
        // The tool waits forever on its own: only its end by Cancel ends the listing.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
        QCOMPARE(ended[0][0].toString(), orbek::test::canceled_exit());
        QCOMPARE(ended[0][2].toBool(), true);
    }

    void a_tool_that_cannot_start_ends_the_listing_with_the_reason() {
        Harness h;
        h.window();
        PlaylistDialog dialog(&h.window(), {}, {});
        // Attached before start(), so that an end reported from inside that call would be counted
        // too.
        QSignalSpy ended(&dialog, &PlaylistDialog::listingEnded);
        const QString missing = h.tool(QStringLiteral("no-such-tool"));
        std::vector<std::string> cmd{missing.toStdString()};
        for (const std::string& a : listing_arguments(PLAYLIST.toStdString())) cmd.push_back(a);
        dialog.start(cmd);
        // The count must reach exactly one: a start that fails has to end the listing like any
        // other, or the dialog would go on listing with no tool behind it. The dialog is not even
        // opened here.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
        QVERIFY(!dialog.listing());
        QCOMPARE(dialog.model().rowCount(), 0);
        const QString status = dialog.findChild<QLabel*>(QStringLiteral("playlistStatus"))->text();
        QVERIFY2(status.startsWith(QStringLiteral("Nothing was listed. ")), qPrintable(status));
#ifndef _WIN32
        // The system's words for it are Windows' own there.
        QVERIFY2(status.contains(missing), qPrintable(status));
#endif
    }

    void every_control_and_entry_reads_to_a_screen_reader() {
        Harness h;
        // The deleted entry comes first and has no duration. The two generated ones last 2 and 3
        // seconds, which is where the 0:03 looked for below comes from.
        plan_listing(
            h, "count=2\n",
            R"({"playlist_index": 1, "id": "zzzzzzzzzzz", "title": "[Deleted video]", "ie_key": "Youtube"})"
            "\n");
        Flow f(h);
        QVERIFY(f.flow.take(PLAYLIST));
        QVERIFY(f.wait_listed());
        QCOMPARE(accessible_name(f.part<QLineEdit>("playlistFilter")), QStringLiteral("Filter"));
        QCOMPARE(accessible_name(f.part<QTreeView>("playlistEntries")),
                 QStringLiteral("Playlist entries"));
        const std::pair<const char*, const char*> named[] = {{"playlistSelectAll", "Select All"},
                                                             {"playlistSelectNone", "Select None"},
                                                             {"playlistDownload", "Download"},
                                                             {"playlistCancel", "Cancel"}};
        for (const auto& [object, name] : named)
            QCOMPARE(accessible_name(f.dialog().findChild<QWidget*>(QLatin1String(object))),
                     QString::fromLatin1(name));
        QVERIFY(accessible_name(f.part<QCheckBox>("playlistInFolder"))
                    .startsWith(QStringLiteral("Save into a folder named after the playlist")));
        // Both labels have to read as their current text, so that a screen reader gets the state
        // and the counts and not a fixed name.
        QCOMPARE(accessible_name(f.part<QLabel>("playlistStatus")), f.status());
        QCOMPARE(accessible_name(f.part<QLabel>("playlistChosen")), f.chosen());
        // The view lays its rows out once it is on screen; a screen reader asks after that.
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog()));
        auto* view = f.part<QTreeView>("playlistEntries");
        // It may lay them out a few at a time: every row's words are waited for.
        const QStringList wanted{QStringLiteral("[Deleted video]"), QStringLiteral("Entry 1"),
                                 QStringLiteral("Entry 2"), QStringLiteral("0:03")};
        // Reads the cells afresh on each try, because the rows may appear between tries. The order
        // does not matter, only that every wanted text is among them.
        const auto all_read = [&] {
            const QStringList cells = cell_texts(view);
            return std::all_of(wanted.begin(), wanted.end(),
                               [&](const QString& text) { return cells.contains(text); });
        };
        // On failure the message lists the cells that were read, which shows which text is
        // missing.
        QTRY_VERIFY2_WITH_TIMEOUT(all_read(), qPrintable(cell_texts(view).join(QLatin1Char('|'))),
                                  10000);
    }
};

// Supplies a main() with a QApplication, which the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(PlaylistTest)
#include "playlist_test.moc"
